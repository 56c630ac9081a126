#pragma once
// The picture of the 3D view: what the view's window shows written to a
// file the user names, a bitmap when the name ends in ".bmp" (any case),
// else a JPEG of quality 100.
#include <string>

class EditorHerramientas3D;
class Vedificio;

class ImagenVista3D {
 public:
  // The editor's scene is the one pictured (none: nothing is written).
  explicit ImagenVista3D(EditorHerramientas3D& editor) : editor_(editor) {}
  ImagenVista3D(const ImagenVista3D&) = delete;
  ImagenVista3D& operator=(const ImagenVista3D&) = delete;

  // "Obtener Imagen del Edificio": asks for the file ("Guardar Imagen");
  // false when nothing was written (cancelled, no name, no scene, a write
  // that failed).
  bool ObtenerBMPdelEdificio1Click();
  // The scene's window written to the file; false when it has no window or
  // the file could not be written.
  static bool guardar(Vedificio& escena, const std::string& ruta);

 private:
  EditorHerramientas3D& editor_;
};
