uniform mat4 u_modelView;
uniform mat4 u_modelViewProjection;

attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;

varying vec4 v_color;
varying vec2 v_texCoord;
varying vec2 v_viewPosition;
// The length in view space of one world unit.
varying float v_viewScale;

void main() {
    v_color = a_color;
    v_texCoord = a_texCoord;
    v_viewPosition = (u_modelView * a_position).xy;
    v_viewScale = length(u_modelView[1].xy);
    gl_Position = u_modelViewProjection * a_position;
}
