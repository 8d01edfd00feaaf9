# A round, woody pop.
burst -10 0 0.03 bandpass 2600 1q
ring 0 0 0.16 520/900
ring -8 0 0.12 220
mix 0.11
