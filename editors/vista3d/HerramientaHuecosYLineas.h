#pragma once
// The 3D editor's tools of windows (begun by a press on a space's edge,
// finished by the release), far shades (dragged the same way), the 2D and
// 3D auxiliary lines, and the polyline that divides a space; with the
// menu entries of lines and polylines and the splitting of a roof into
// triangles.
#include "editors/vista3d/HerramientaEditor3D.h"
#include "platform/Escena3D.h"

class Linea;
class PoliLinea;

class HerramientaHuecosYLineas : public HerramientaEditor3D {
 public:
  // The menu commands of lines, polylines and roofs; the window menu's
  // modes and "Igual al muro" are its own controls.
  explicit HerramientaHuecosYLineas(EditorHerramientas3D& editor);

  bool* interruptor(Interruptor i) override;
  // Its presses, the first that holds: a 2D line's second end, a 3D line's,
  // a 2D line's first end, a 3D line's, the dividing polyline's next
  // vertex, a window begun, a far shade begun.
  std::optional<Pulsacion> pulsacion() const override;
  void pulsar(Pulsacion pulsacion, const plataforma::PuntoEscena& p) override;
  // Another tool starts: a half-drawn line is given up after the question
  // (confirmarCancelarLinea).
  bool cederPaso() override { return confirmarCancelarLinea(); }
  // "Nuevo Elemento": the dividing polyline closed where it is.  "Fin":
  // the dividing tool off with its polyline closed, the line tools off
  // (a half-drawn line given up after the question).
  bool nuevoElemento() override;
  bool fin() override;

  // The tools' buttons (each a toggle, after the tool-start checks).
  void btnCrearVentanaClick();
  void btnSombraClick();
  void btnLineaClick();
  void btnLineaCumbreClick();
  void btnHachaClick();
  // "Igual al muro" of the window menu: the next windows span their wall.
  void mnuigualmuroClick();
  // The window tool's sub-modes.
  void btnDefinirVentanaClick();
  void btnSeleccionarEspacioClick();
  void btnFin3Click();
  // The presses of the tools.  A window press takes the wall of the space
  // edge under the point and starts the window's anchor line there; a
  // shade press starts a far shade at the point; a 2D line's end is split
  // at its crossings, a 3D line's ends get their heights; the dividing
  // polyline, once complete, cuts the space it crosses.
  void pulsarVentana(const plataforma::PuntoEscena& p);
  void pulsarSombra(const plataforma::PuntoEscena& p);
  void iniciarLinea(const plataforma::PuntoEscena& p);
  void terminarLinea2D(const plataforma::PuntoEscena& p);
  void terminarLinea3D(const plataforma::PuntoEscena& p);
  void pulsarDividir(const plataforma::PuntoEscena& p);
  // Whether a drag is under way (the shade button down or the window
  // tool on): its release finishes it.
  bool arrastrando() const override;
  // The release at a world point: the window or shade begun by the press;
  // false when nothing is to be marked changed (a refusal, a dropped shade).
  bool soltarEn(const plataforma::PuntoEscena& p) override;
  // The shade or the window anchor a press began, dropped.
  void abandonarArrastre() override;
  // The snapping of the dividing polyline: 0 not snapped, 1 onto the
  // current floor's own outlines, 2 onto lines, polylines or the floor below.
  int ajustarAVerticeTipo(float& x, float& y);
  // The free ends of a just-drawn line onto the floor outline's edge or
  // another line of its kind near them.
  void ajustarExtremosLinea(Linea& linea);
  // The last polyline, while it is still open, closed and applied so.
  void cerrarPoliLineaAbierta();
  // The lines' and polylines' menu entries: the line marked red (the
  // others take their own colours back), the line deleted after the
  // question; a roof split into triangles.
  void MarcarLinea(int codigo);
  void EliminarLinea(int codigo);
  void restaurarColoresLineas();
  void MarcarPoliLinea(int codigo);
  void EliminarPoliLinea(int codigo);
  void TriangularCubierta(int codigo);
  // A half-drawn auxiliary line abandoned after the question: true when
  // the caller may go on (no line, or the user gave it up).
  bool confirmarCancelarLinea();
  // The wall of the last window press, the anchor line it made (codes; 0:
  // none).
  int muroCreado() const { return muroCreado_; }
  int lineaVentana() const { return lineaVentana_; }

 private:
  // A tool's switch and button on with its prompt, or off with a blank one.
  void ponerHerramientaActiva(Interruptor interruptor, Control& boton, bool activa, const char* texto);
  // The line tools' start: the cancel question and the refusals; false
  // when the tool may not change.
  bool empezarLinea(Control& boton, Interruptor interruptor);
  // A line's end snapped onto what is drawn (editor3d::ajustarAVertice).
  bool ajustarExtremo(float& x, float& y) const;
  bool soltarVentana(const plataforma::PuntoEscena& p);
  bool soltarSombra(const plataforma::PuntoEscena& p);
  // The dividing polyline closed and the space it crosses divided by it;
  // false without a current floor.
  bool dividirConPoliLinea(PoliLinea& poliLinea);

  // The window menu's modes and "Igual al muro".
  Control& btnDefinirVentana_;
  Control& btnSeleccionarEspacio_;
  Control& IgualAlMuro_;
  bool ventana_ = false;
  bool sombra_ = false;
  bool linea_ = false;
  bool lineaCumbre_ = false;
  bool lineaIniciada_ = false;
  bool dividir_ = false;
  int muroCreado_ = 0;
  int lineaVentana_ = 0;
  // Numbers the names of the far shades of the run.
};
