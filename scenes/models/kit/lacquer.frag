VARYING vec3 base;
VARYING vec3 surfaceNormal;
VARYING vec3 toEye;
VARYING vec3 finish; // glow, metal, and a slant across the model

void MAIN()
{
    vec3 normal = normalize(surfaceNormal);
    vec3 eye = normalize(toEye);
    // The key light stays over the viewer's left shoulder, so a piece looks its best from every side.
    vec3 left = normalize(cross(eye, vec3(0.0, 1.0, 0.001)));
    vec3 key = normalize(eye * 0.7 + left * 0.42 + vec3(0.0, 0.62, 0.0));

    vec3 sky = mix(vec3(0.62, 0.56, 0.62), vec3(0.72, 0.75, 0.82), normal.y * 0.5 + 0.5);
    vec3 color = base * (sky + vec3(0.37, 0.34, 0.27) * smoothstep(-0.35, 0.95, dot(normal, key)));

    // Metal mirrors a bright sky over a dark horizon.
    vec3 mirrored = reflect(-eye, normal);
    float height = mirrored.y + 0.35 * dot(mirrored, left);
    float surroundings = 0.56 + 0.62 * smoothstep(-0.3, 0.45, height) + 0.36 * smoothstep(-0.35, -1.0, height);
    // A flat face would mirror one colour only, so a sheen wanders over it as it turns.
    surroundings += 0.16 * sin(finish.z + height * 5.0) - 0.06;
    color = mix(color, base * mix(base, vec3(1.0), min(surroundings, 1.0)) * surroundings, finish.y);

    float edge = 1.0 - max(dot(normal, eye), 0.0);
    float highlight = smoothstep(0.955, 0.995, dot(normal, normalize(key + eye)));
    color += gloss * (0.55 * highlight * highlight + vec3(0.26, 0.32, 0.38) * edge * edge * edge);
    FRAGCOLOR = vec4(mix(color, base, finish.x), 1.0) * alpha;
}
