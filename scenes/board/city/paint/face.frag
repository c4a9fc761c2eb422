VARYING vec4 places;

void MAIN()
{
    // A finer level of the picture than its distance asks for keeps the slanted names sharp.
    vec3 color = texture(picture, places.xy, -1.2).rgb;
    FRAGCOLOR = vec4(color * (1.0 - vec3(0.36, 0.31, 0.18) * textureLod(shade, places.zw, 0.0).b), 1.0);
}
