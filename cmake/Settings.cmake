set(VERTIGAN_BAKED_ASSETS "" CACHE PATH "Use another build's assets instead of baking them")
set(VERTIGAN_ASSETS_DIR ${PROJECT_BINARY_DIR}/assets)
