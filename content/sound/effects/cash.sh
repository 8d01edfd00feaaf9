# Two coins chink together, on the fifth and the octave of the round's key.
burst -10 0 0.04 bandpass 4200 1q
ring -3 0 0.2 1976
ring -13 0 0.12 4830
ring 0 0.045 0.5 2637
ring -9 0.045 0.45 2651
ring -6 0.045 0.4 1319
ring -17 0.045 0.2 6410
mix 0.32
