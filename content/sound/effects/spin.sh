# A swish of air that rises and falls. It comes up to five times an air, so it has no pitch.
noise -3 0.12 bandpass 600 1.5q lowpass 2000 fade q 0.03 0.12 0.08
noise 0 0.13 bandpass 1500 2q lowpass 4000 fade h 0.06 0.13 0.07 pad 0.015
noise -5 0.11 bandpass 2600 2q lowpass 5000 fade h 0.04 0.11 0.07 pad 0.05
noise -9 0.13 bandpass 900 2q lowpass 2500 fade h 0.04 0.13 0.09 pad 0.09
mix 0.23
