# The top-down game's sounds. Made by Tools/make-sounds.
celesta=8 glockenspiel=9 marimba=12 pizzicato=45 harp=46 woodblock=115

synth 0 0 0.09 triangle 520/210 fade l 0.002 0.09 0.08
synth 0 -6 0.13 pinknoise bandpass 3200 0.9q fade q 0.015 0.13 0.1
sound Bow 0.16 -9

synth 0 0 0.18 sine 700/1500 tremolo 40 50 fade q 0.01 0.18 0.14
notes 0 -7 $celesta 900 "g'"
sound Spell 0.28 -10

synth 0 0 0.13 sine 240/80 fade l 0.002 0.13 0.12
synth 0 -8 0.1 pinknoise lowpass 1800 fade l 0.001 0.1 0.09
sound Cannon 0.18 -7

synth 0 0 0.1 sine 280/720 fade l 0.004 0.1 0.06
synth 0 -10 0.07 whitenoise bandpass 1900 1q fade l 0.002 0.07 0.06
sound Spit 0.14 -9

synth 0 0 0.28 sine 190/620 fade q 0.02 0.28 0.16
synth 0 -6 0.08 sine 140/70 fade l 0.002 0.08 0.07
sound Lob 0.32 -8

synth 0 0 0.22 brownnoise lowpass 1300 fade l 0.002 0.22 0.2
synth 0 -3 0.16 sine 170/50 fade l 0.002 0.16 0.15
sound Splat 0.28 -5

synth 0 0 0.07 sine 340/150 fade l 0.001 0.07 0.06
notes 0 -5 $woodblock 900 "c"
sound Hit 0.14 -7

synth 0 0 0.12 sine 260/1100 fade l 0.003 0.12 0.06
synth 0.02 -7 0.2 pinknoise lowpass 2600 fade l 0.002 0.2 0.18
notes 0.06 -4 $marimba 900 "eg"
sound Defeat 0.4 -2

synth 0 0 0.2 square 300/140 lowpass 1200 fade l 0.003 0.2 0.15
synth 0 -3 0.1 sine 130/55 fade l 0.002 0.1 0.09
sound Hurt 0.24 -3

notes 0 0 $celesta 800 "cegc'3"
notes 0 -6 $pizzicato 400 "CG"
sound Heal 0.7 -2

notes 0 0 $glockenspiel 1200 "e'b'2"
synth 0 -10 0.08 sine 900/1800 fade q 0.005 0.08 0.06
sound Orb 0.35 -7

synth 0 -5 0.5 brownnoise lowpass 420 tremolo 22 70 fade q 0.04 0.5 0.2
notes 0.15 0 $harp 1000 "CGceg4"
notes 0.4 -5 $glockenspiel 600 "c'3"
sound Gate 1.1 -1
