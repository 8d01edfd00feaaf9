set(VERTIGAN_BAKED_ASSETS "" CACHE PATH "Use another build's assets instead of baking them")
set(VERTIGAN_ASSETS_DIR ${PROJECT_BINARY_DIR}/assets)

# Keeps the save file from casual eyes, no more. With another key, earlier saves read as noise.
set(VERTIGAN_SAVE_KEY
    "Drop in from the left lip, spin once for every cheer, and always bring the board back upright."
    CACHE STRING "The 94 bytes of text that encipher the player's record")

# The game and vertigan-pack both derive the resource pack's key from this. It too only obscures.
string(CONCAT default_pack_key_table
    8e428f72eb716ddae27ee604983e2ec77f09015da2d51861f0848e0dff4bdb65
    12334254d02bb8441852476b9e472d052e17d788220bc00d0c0f22c4ce89a1cd
    9ec5607cc469861fd51227b1fc03ee75cc52119f05bd383d4e1b667b3018ffc5
    d87d5202cf6e2a9f7a16d5f4589e7639dfed8872b5c46c255dffa72e44a93630
    3151a53882a4f464cbc469185bd941312d84f1cbc1cd8a711aa6cea59ca30b4b
    b1e74d92c9e87755f8b43b7e897332093c012cd5ce339ad98612690e2b4b3429
    a2199a948f9f8fb00349c8f01cb1265584502a633ed551e6a0f14149a3dc20c6
    c7bdf3c29e6e71d8bf66a73f58444265c80c214ef034094dde20eaaba5b36047)
set(VERTIGAN_PACK_KEY_TABLE ${default_pack_key_table}
    CACHE STRING "The 256 bytes, in hexadecimal, that the resource pack's key is derived from")
string(LENGTH "${VERTIGAN_PACK_KEY_TABLE}" pack_key_digits)
if(NOT pack_key_digits EQUAL 512 OR NOT VERTIGAN_PACK_KEY_TABLE MATCHES "^[0-9a-fA-F]+$")
    message(FATAL_ERROR "VERTIGAN_PACK_KEY_TABLE must be 512 hexadecimal digits")
endif()
