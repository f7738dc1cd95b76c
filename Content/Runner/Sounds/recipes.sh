# The runner's sounds. Made by Tools/make-sounds.
celesta=8 glockenspiel=9 marimba=12 harp=46 timpani=47 brass=61 woodblock=115

synth 0 0 0.22 sine 150/45 fade l 0.002 0.22 0.2
synth 0 -3 0.3 pinknoise lowpass 2600 fade l 0.001 0.3 0.28
notes 0.02 -5 $woodblock 1100 "CG,EA,"
sound Crash 0.45

synth 0 0 0.1 sine 260/120 fade l 0.002 0.1 0.09
notes 0 -3 $woodblock 700 "Gc"
sound Knock 0.25 -3

synth 0 0 0.6 brownnoise lowpass 1100 fade l 0.002 0.6 0.55
synth 0 -2 0.4 sine 110/32 fade l 0.002 0.4 0.36
synth 0 -9 0.25 whitenoise bandpass 2400 0.6q fade l 0.001 0.25 0.24
sound Blast 0.7

notes 0 0 $celesta 800 "ceg[c'e']3"
synth 0 -12 0.35 sine 440/880 tremolo 16 40 fade q 0.08 0.35 0.2
sound Heal 0.8 -1

synth 0 0 0.32 triangle 220/880 tremolo 24 35 fade q 0.01 0.32 0.16
synth 0 -8 0.4 pinknoise bandpass 1600 0.8q fade q 0.1 0.4 0.28
sound Jump 0.45 -2

synth 0 0 0.6 sawtooth 110/520 lowpass 2200 fade q 0.04 0.6 0.35
synth 0 -2 0.7 pinknoise bandpass 2200 0.6q fade q 0.1 0.7 0.5
sound Boost 0.75 -2

synth 0 0 0.45 sine 420/130 tremolo 26 85 fade l 0.003 0.45 0.4
notes 0 -5 $marimba 400 "C"
sound Boing 0.5 -1

synth 0 0 0.5 sawtooth 390/330 tremolo 15 70 bandpass 1300 1.2q fade q 0.03 0.5 0.2
synth 0 -6 0.14 sine 180/70 fade l 0.002 0.14 0.12
sound Bleat 0.55 -1

synth 0 0 1.1 whitenoise bandpass 4200 0.8q tremolo 23 45
synth 0 -2 1.1 brownnoise lowpass 500 tremolo 9 70
loop Sizzle 1

notes 0 0 $harp 1300 "CEGcegc'e'4"
notes 0.3 -3 $brass 260 "[ceg]2"
notes 0.3 -6 $glockenspiel 900 "g'c''3"
sound Swap 1.2
