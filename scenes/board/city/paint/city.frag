VARYING vec4 lit;
VARYING vec3 place;

void MAIN()
{
    vec3 map = textureLod(shade, place.xy, 0.0).rgb;
    float height = place.z + 0.012;
    float aloft = 0.85 * clamp((map.r - height) / max(map.g - height, 0.02), 0.0, 1.0);
    float shadow = place.z * shadeBounds.z < shadeBounds.y ? map.b : aloft;
    FRAGCOLOR = vec4(lit.rgb * (1.0 - vec3(0.36, 0.31, 0.18) * shadow * lit.a), 1.0);
}
