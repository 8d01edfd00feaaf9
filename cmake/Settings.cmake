set(VERTIGAN_BAKED_ASSETS "" CACHE PATH "Use another build's assets instead of baking them")
set(VERTIGAN_ASSETS_DIR ${PROJECT_BINARY_DIR}/assets)

# Keeps the save file from casual eyes, no more. With another key, earlier saves read as noise.
set(VERTIGAN_SAVE_KEY
    "Drop in from the left lip, spin once for every cheer, and always bring the board back upright."
    CACHE STRING "The 94 bytes of text that encipher the player's record")
