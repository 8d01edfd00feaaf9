# The feet catch the board, and three bells run up an open chord of E.
burst -7 0 0.05 bandpass 2200 1q
ring -3 0 0.5 659.3
ring -3 0.05 0.6 987.8
ring 0 0.1 0.9 1318.5
ring -12 0.1 0.8 1325
ring -12 0.1 0.5 2637
ring -18 0.1 0.35 3955
mix 0.6 reverb 30 50 40
