aww 0 32 speed 0.92 trim 0.04 fade 0.004
aww -5 14 speed 0.9 pad 0.35
roar -7 2.3 500
mix 2.8 reverb 70 55 100
