VARYING vec4 places; // In the picture, and in the shade map.

void MAIN()
{
    vec2 inPicture = (VERTEX.xz - area.xy) / area.zw;
    places = vec4(inPicture, (MODEL_MATRIX * vec4(VERTEX, 1.0)).xz / shadeBounds.x + 0.5);
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
