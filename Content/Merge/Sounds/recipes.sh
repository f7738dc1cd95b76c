# The merge game's sounds. Made by Tools/make-sounds. Those of a battle come by the dozen, so they are quiet.
celesta=8 glockenspiel=9 marimba=12 pizzicato=45 harp=46 timpani=47 brass=61 woodblock=115

synth 0 0 0.12 pinknoise bandpass 3200 0.9q fade q 0.04 0.12 0.07
notes 0.05 -8 $glockenspiel 900 "b'"
sound Slash 0.28 -8

synth 0 0 0.16 sine 190/60 fade l 0.002 0.16 0.14
notes 0 -5 $woodblock 700 "C"
sound Thump 0.25 -6

notes 0 0 $pizzicato 600 "G"
synth 0.02 -6 0.16 pinknoise bandpass 2600 1q fade q 0.02 0.16 0.12
sound Twang 0.3 -8

synth 0 0 0.3 brownnoise lowpass 1400 fade l 0.002 0.3 0.28
synth 0 -2 0.2 sine 140/45 fade l 0.002 0.2 0.18
sound Boom 0.35 -6

synth 0 0 0.24 triangle 1400/380 tremolo 38 60 fade l 0.004 0.24 0.2
notes 0 -6 $celesta 900 "e'b'"
sound Zap 0.4 -9

synth 0 0 0.1 triangle 520/300 fade l 0.004 0.1 0.07
synth 0 -5 0.05 pinknoise lowpass 1800 fade l 0.001 0.05 0.045
sound Ouch 0.14 -10

synth 0 0 0.34 triangle 560/140 tremolo 18 40 fade l 0.005 0.34 0.2
synth 0.24 -2 0.14 sine 130/50 fade l 0.002 0.14 0.12
sound Fall 0.42 -5

synth 0 0 0.12 sine 380/820 fade q 0.01 0.12 0.06
notes 0 -7 $marimba 600 "g"
sound Lift 0.2 -4

synth 0 0 0.12 sine 300/110 fade l 0.002 0.12 0.1
notes 0 -5 $marimba 600 "C"
sound Drop 0.22 -4

notes 0 0 $marimba 1000 "cegc'"
notes 0.12 -3 $celesta 700 "[e'g']3"
synth 0 -9 0.2 sine 300/1200 fade q 0.02 0.2 0.1
sound Merge 0.7

notes 0 -3 $harp 1500 "CEGcegc'"
notes 0.2 0 $brass 520 "GG[ceg]4"
notes 0.43 -4 $timpani 300 "C,"
sound Fanfare 1.5
