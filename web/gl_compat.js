// What the frame's OpenGL 1.1 calls need beyond emscripten's emulation of the fixed-function
// pipeline: glLightModeli, glMaterialf, and GL_COLOR_MATERIAL. The emulation lights with the
// material's ambient and diffuse colours only; with colour material on (the default mode,
// ambient and diffuse, front and back) they must follow the current colour, which is what
// makes every frame after the first the flat ambient colour 0.2 x the drawing colour.
mergeInto(LibraryManager.library, {
  // GLEmulation and GLImmediate come with the emulation itself; naming them here would put
  // their set-up out of order.
  $BuoyancyColourMaterial__deps: ['glEnable', 'glDisable', 'glIsEnabled', 'glColor4f'],
  $BuoyancyColourMaterial__postset: 'BuoyancyColourMaterial.installAfterEmulation();',
  $BuoyancyColourMaterial: {
    enabled: false,
    // The current colour becomes the material's ambient and diffuse colour.
    follow: function() {
      if (!GLEmulation.materialAmbient) return;  // before the context exists
      for (var i = 0; i < 4; i++) {
        GLEmulation.materialAmbient[i] = GLImmediate.clientColor[i];
        GLEmulation.materialDiffuse[i] = GLImmediate.clientColor[i];
      }
    },
    // The emulation's own glEnable drops capabilities it does not know, so ours must wrap
    // it, not the other way round, whichever of the two set-ups the script runs first.
    installAfterEmulation: function() {
      if (GLEmulation.hasRunInit) {
        BuoyancyColourMaterial.install();
        return;
      }
      var init = GLEmulation.init;
      GLEmulation.init = function() {
        var first = !GLEmulation.hasRunInit;
        init();
        if (first) BuoyancyColourMaterial.install();
      };
    },
    install: function() {
      var GL_COLOR_MATERIAL = 0x0B57;
      var enable = _glEnable, disable = _glDisable, isEnabled = _glIsEnabled;
      var color4f = _glColor4f;
      _glEnable = _emscripten_glEnable = function(cap) {
        if (cap != GL_COLOR_MATERIAL) return enable(cap);
        BuoyancyColourMaterial.enabled = true;
        BuoyancyColourMaterial.follow();
      };
      _glDisable = _emscripten_glDisable = function(cap) {
        if (cap != GL_COLOR_MATERIAL) return disable(cap);
        BuoyancyColourMaterial.enabled = false;
      };
      _glIsEnabled = _emscripten_glIsEnabled = function(cap) {
        if (cap != GL_COLOR_MATERIAL) return isEnabled(cap);
        return BuoyancyColourMaterial.enabled ? 1 : 0;
      };
      _glColor4f = function(r, g, b, a) {
        color4f(r, g, b, a);
        if (BuoyancyColourMaterial.enabled && GLImmediate.mode < 0) BuoyancyColourMaterial.follow();
      };
    },
  },

  glLightModeli__deps: ['glLightModelf', '$BuoyancyColourMaterial'],
  glLightModeli: function(pname, param) { _glLightModelf(pname, param); },

  glMaterialf: function(face, pname, param) {
    if (pname == 0x1601 /* GL_SHININESS */) GLEmulation.materialShininess[0] = param;
  },

  // emscripten_webgl_create_context does not start the immediate-mode emulation, which
  // waits for a context made through the Browser library; this tells it one exists.
  buoyancy_gl_context_created__deps: ['$Browser', '$BuoyancyColourMaterial'],
  buoyancy_gl_context_created: function() {
    Module.useWebGL = true;
    Browser.moduleContextCreatedCallbacks.forEach(function(callback) { callback(); });
  },
});
