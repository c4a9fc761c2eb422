VARYING vec4 water; // The colour, and how clearly wavelets show.
VARYING vec4 waves; // The phases of three crossing waves, and the distance from the surf.

void MAIN()
{
    float offshore = UV0.x / shallows;
    vec2 place = VERTEX.xz / shallows;
    float turn = phase * 6.2832;
    float away = distance(CAMERA_POSITION, (MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz) / shallows;

    vec3 color = mix(vec3(0.56, 0.92, 0.88), vec3(0.24, 0.78, 0.88), smoothstep(0.0, 0.6, offshore));
    color = mix(color, vec3(0.17, 0.62, 0.87), smoothstep(0.4, 2.6, offshore));
    color += 0.018 * sin(place.x * 1.9 + turn * 7.0) * sin(place.y * 1.6 - turn * 5.0);
    color = mix(color, pow(haze.rgb, vec3(1.0 / 2.2)), smoothstep(3.0, 36.0, offshore));

    water = vec4(color, smoothstep(0.15, 0.8, offshore) * smoothstep(22.0, 8.0, away));
    waves = vec4(dot(place, vec2(3.1, 3.6)) + phase * 9.0, dot(place, vec2(1.15, -0.85)) + phase * 4.0,
                 dot(place, vec2(0.37, 0.71)) - phase * 5.0,
                 offshore + 0.022 * sin(place.x * 5.0 + place.y * 4.0 + turn * 9.0));
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
