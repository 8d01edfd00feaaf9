# A stadium on its feet, in two waves.
yeah 0 30 speed 0.92
yeah -4 16 pad 0.5
woo -6 12 pad 0.3
roar -4 2.2 750
applause -3 2.4
whistle -16 0.25 2700
whistle -19 0.85 2250
mix 2.5 reverb 70 55 100
