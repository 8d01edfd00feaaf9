# A twangy lead with slapback and a deep spring, over a relaxed band.
part -4 lead gain -n -9 overdrive 9 10 gain -15 "${cabinet[@]}" equalizer 400 0.8q 5 \
    "${sustain[@]}" echo 1 0.7 116 0.25 channels 2 reverb 70 35 70 100 12
part -10 organ remix - highpass 250 tremolo 6.4 25 remix 1v0.6 1 reverb 50
part -5 chops "${cabinet[@]}" remix 1v0.35 1 reverb 55 40 60
part -6 rhythm "${cabinet[@]}" remix 1 1v0.4 reverb 20
part -6 bass remix - highpass 45 equalizer 800 1q 4
part 2 drums bass -3 90 equalizer 3500 1q 3 reverb 30 60 45
part -9 cymbals highpass 400
mix_loop 40 128.75 compand 0.002,0.12 6:-60,-60,-20,-20,0,-11 0 -20 0.004
