# The sounds that every game shares. Made by Tools/make-sounds.
celesta=8 glockenspiel=9 marimba=12 xylophone=13 pizzicato=45 harp=46 timpani=47 mutedTrumpet=59 brass=61 woodblock=115

synth 0 0 0.07 sine 520/880 fade l 0.002 0.07 0.06
synth 0 -12 0.02 pinknoise highpass 2500 fade l 0 0.02 0.02
sound Click 0.09 -4

synth 0 0 0.09 sine 760/380 fade l 0.002 0.09 0.08
synth 0 -14 0.02 pinknoise highpass 2000 fade l 0 0.02 0.02
sound Back 0.11 -4

notes 0 0 $woodblock 300 "g"
synth 0 -10 0.015 whitenoise bandpass 3200 1q fade l 0 0.015 0.015
sound Tick 0.07 -7

synth 0 0 0.28 pinknoise bandpass 1400 0.7q fade q 0.12 0.28 0.16
synth 0 -13 0.22 sine 260/700 fade q 0.1 0.22 0.12
sound Whoosh 0.3 -9

synth 0 0 0.11 sine 300/1100 fade l 0.004 0.11 0.07
notes 0.03 -6 $marimba 300 "c'"
sound Pop 0.25 -3

notes 0 0 $glockenspiel 800 "be'3"
synth 0 -12 0.07 square 988 lowpass 4000 fade h 0.002 0.07 0.01
synth 0.07 -12 0.22 square 1319 lowpass 4000 fade t 0.002 0.22 0.21
sound Coin 0.38 -4

notes 0 0 $celesta 1000 "e'^g'b'e''3"
synth 0 -18 0.4 whitenoise highpass 8000 tremolo 30 80 fade q 0.02 0.4 0.35
sound Gem 0.7 -2

notes 0 0 $glockenspiel 700 "g[c'e']4"
notes 0 -4 $marimba 700 "G[ce]2"
synth 0.05 -12 0.35 whitenoise bandpass 7000 2q tremolo 26 90 fade t 0.005 0.35 0.3
sound Purchase 0.85

notes 0 0 $pizzicato 700 "Gd2"
notes 0.08 -5 $xylophone 300 "g"
sound Equip 0.4 -2

notes 0 0 $harp 1100 "CEGcegc'6"
notes 0.2 -4 $glockenspiel 700 "gc'e'g'4"
sound Reward 1.4

notes 0 0 $marimba 800 "CEGc[eg]3"
notes 0.28 -5 $glockenspiel 300 "[c'g']"
synth 0 -14 0.35 triangle 260/1040 fade q 0.05 0.35 0.1
sound Upgrade 0.95

notes 0 0 $brass 440 "[EG][EG][EG][Gc]3[Ac][Bd][ceg]6"
notes 0 -5 $timpani 440 "G,,z2C,3G,,G,,C,6"
notes 1.09 -7 $glockenspiel 1000 "cegc'e'g'c''6"
notes 1.09 -10 drums 100 "^C,"
sound Win 2.6

notes 0 0 $mutedTrumpet 200 "G^FFE3"
notes 0 -5 $pizzicato 200 "C,B,,_B,,A,,3"
sound Lose 2.0 -1

notes 0 0 $xylophone 640 "cegc'3"
synth 0 -10 0.4 pinknoise bandpass 2000 0.8q fade q 0.25 0.4 0.15
sound Start 0.7 -1

notes 0 0 $harp 1300 "DFAdfad'f'a'5"
synth 0 -12 0.7 sine 330/990 tremolo 14 50 fade q 0.2 0.7 0.4
sound Revive 1.2
