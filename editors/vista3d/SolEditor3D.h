#pragma once
// The sun in the 3D editor: the view's sun tools (SolEnVista, SombrasSol.h)
// made for the editor's scene at their first use, and the editor's hidden
// commands on them: the sun mesh shown or hidden, the shadow sweep started
// or ended, the right press that picks a sphere of the mesh.
#include <memory>

class EditorHerramientas3D;
class SolEnVista;

class SolEditor3D {
 public:
  explicit SolEditor3D(EditorHerramientas3D& editor);
  ~SolEditor3D();
  SolEditor3D(const SolEditor3D&) = delete;
  SolEditor3D& operator=(const SolEditor3D&) = delete;

  // The sun tools (none without a scene), made at the first call.
  SolEnVista* enVista();
  // The sun mesh shown or hidden; the shadow sweep started (or ended).
  // The window shows the controls again after each.
  void ToolButton1Click();
  void ToolButton2Click();
  // A right press on the view (rows from the top): while the mesh is
  // shown, the sphere under the pixel casts the shadows.  Nothing before
  // the sun tools are made.
  void pulsarDerecho(int x, int y);

 private:
  EditorHerramientas3D& editor_;
  std::unique_ptr<SolEnVista> sol_;
};
