// The texel, without any transparency.
precision highp float;

uniform highp sampler2D u_texture0;

varying vec2 v_texCoord;

void main() {
    gl_FragColor = vec4(texture2D(u_texture0, v_texCoord).rgb, 1.0);
}
