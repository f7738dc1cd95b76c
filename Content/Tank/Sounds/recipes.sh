# The tank game's sounds. Made by Tools/make-sounds. Shots are heard all the time, so they are short and quiet.
glockenspiel=9 marimba=12 brass=61 woodblock=115

synth 0 0 0.11 sine 420/110 fade l 0.002 0.11 0.1
synth 0 -7 0.06 pinknoise bandpass 1900 0.8q fade l 0.001 0.06 0.055
sound Rifle 0.14 -9

synth 0 0 0.4 pinknoise bandpass 1100 0.7q fade q 0.02 0.4 0.34
synth 0 -4 0.3 sawtooth 140/420 lowpass 1200 fade q 0.01 0.3 0.26
synth 0 -2 0.1 sine 170/60 fade l 0.002 0.1 0.09
sound Rocket 0.42 -7

synth 0 0 0.24 pinknoise lowpass 3400 fade l 0.001 0.24 0.23
synth 0 -1 0.16 sine 190/50 fade l 0.002 0.16 0.15
synth 0.26 -15 0.04 whitenoise bandpass 2600 2q fade l 0.001 0.04 0.035
sound Shotgun 0.32 -6

synth 0 0 0.2 sine 900/220 tremolo 55 60 fade l 0.003 0.2 0.17
synth 0 -9 0.16 triangle 1350/330 fade l 0.003 0.16 0.14
sound Plasma 0.22 -9

synth 0 0 0.26 sawtooth 2200/420 lowpass 3800 fade l 0.002 0.26 0.22
synth 0 -5 0.26 sine 1100/210 fade l 0.002 0.26 0.2
sound Laser 0.28 -9

synth 0 0 0.26 brownnoise lowpass 900 fade q 0.05 0.26 0.17
synth 0 -11 0.22 pinknoise bandpass 2200 0.7q tremolo 40 60 fade q 0.04 0.22 0.15
sound Flame 0.27 -12

synth 0 0 0.42 sine 520/880 tremolo 22 90 fade q 0.03 0.42 0.3
synth 0 -6 0.42 sine 130/220 fade q 0.03 0.42 0.3
sound Ultrasound 0.45 -10

synth 0 0 0.16 whitenoise highpass 1500 tremolo 70 90 fade l 0.001 0.16 0.14
synth 0.03 -1 0.55 brownnoise lowpass 420 tremolo 13 50 fade l 0.01 0.55 0.5
synth 0 -7 0.14 square 1500/180 lowpass 4000 fade l 0.001 0.14 0.12
sound Thunder 0.6 -5

synth 0 0 0.05 square 330/150 lowpass 2200 fade l 0.001 0.05 0.045
synth 0 -4 0.04 pinknoise bandpass 3000 1q fade l 0.001 0.04 0.035
sound Minigun 0.07 -13

synth 0 0 0.07 whitenoise bandpass 2800 0.6q fade l 0.001 0.07 0.065
synth 0 -1 0.2 sine 300/55 fade l 0.001 0.2 0.18
synth 0.04 -14 0.45 pinknoise bandpass 1200 0.8q fade l 0.01 0.45 0.42
sound Sniper 0.5 -6

synth 0 0 0.3 brownnoise lowpass 950 fade l 0.002 0.3 0.28
synth 0 -2 0.22 sine 125/42 fade l 0.002 0.22 0.2
sound Explosion 0.32 -10

notes 0 0 $woodblock 900 "c"
synth 0 -6 0.04 sine 620/380 fade l 0.001 0.04 0.035
sound BlockHit 0.1 -13

synth 0 0 0.1 sine 280/820 fade l 0.003 0.1 0.07
synth 0 -6 0.2 pinknoise bandpass 1700 0.7q fade l 0.001 0.2 0.19
notes 0.02 -4 $marimba 1200 "gc'"
sound BlockBurst 0.32 -4

notes 0 0 $glockenspiel 1300 "c''ge'c"
synth 0 -4 0.35 whitenoise highpass 4200 tremolo 38 60 fade l 0.001 0.35 0.33
sound ShieldBreak 0.7 -1

synth 0 0 0.8 brownnoise lowpass 1200 fade l 0.002 0.8 0.74
synth 0 -2 0.55 sine 120/30 fade l 0.002 0.55 0.5
synth 0.08 -9 0.5 square 440/110 lowpass 1500 fade l 0.01 0.5 0.35
sound Wreck 0.85

synth 0 0 0.7 sawtooth 620 bandpass 2400 0.9q tremolo 50 50
synth 0 -4 0.7 whitenoise bandpass 4600 1q
loop Saw 0.6 -9

synth 0 0 0.7 sawtooth 110 lowpass 1300 tremolo 30 80
synth 0 -4 0.7 brownnoise lowpass 900 tremolo 30 60
loop Drill 0.6 -7

notes 0 0 $brass 330 "[C,G,C]z[C,G,C]z[_D,_A,_D]4"
notes 0 -4 drums 330 "C,,zC,,zC,,4"
sound Alarm 1.8
