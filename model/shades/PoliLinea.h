#pragma once
// Auxiliary polylines: the open chains of points that the user clicks in the
// 3D editor to divide a space of a floor.  Each point is tested, snapped and
// added; the polyline is complete when its last point reaches the outline
// of its floor or is snapped onto a construction line or another polyline
// of its floor (or of the floor below, which leaves it open).  Polylines are
// working objects of the editor, kept in bdPoliLineas and never written.
#include "core/Campos.h"
#include "core/Contenedor.h"
#include "model/shades/Linea.h"

#include <cstdint>
#include <string>
#include <vector>

class Espacio;
class Planta;

class PoliLinea : public Contenedor {
 public:
  static constexpr std::uint8_t TIPO = 37;
  static constexpr int kMaximoPuntos = 81;
  // Snap states of a picked point: free, on the polyline's floor outline
  // (or a space's), on a line end, a polyline vertex or the floor below.
  static constexpr std::int32_t kLibre = 0, kContorno = 1, kOtro = 2;

  explicit PoliLinea(const std::string& nombre);
  ~PoliLinea() override;

  static void registrar();

  // By name from the table kCampos: "Nombre"; "X0", "Y0", "Z0" of the
  // first point, "X1", "Y1", "Z1" of the last (nothing without points).
  const campos::Tabla* dameCampos() const override { return &kCampos; }

  // Adds a picked point with its snap state; true when the polyline is
  // complete.  A point nearer than the selection radius to a vertex, or
  // beyond the 81st, is refused with a message.
  bool anadirPunto(float x, float y, float nivel, std::int32_t estado);
  // Moves the ends of the last segment onto the floor outline, a
  // construction line or a polyline of the floor (or the floor below); true
  // when the polyline is complete.
  bool ajustarUltimoTramo();
  // Plan crossing of the line through the last segment with the line
  // through a and b; false with fewer than two vertices or parallel lines.
  bool interseccionUltimoTramo(const PuntoLinea& a, const PuntoLinea& b, PuntoLinea& x) const;
  // The ends of the first segment near the plan point.
  bool dameTramoCercano(const PuntoLinea& p, PuntoLinea& a, PuntoLinea& b) const;
  // The first vertex, else the last, else the first inner one within the
  // selection radius of (x, y); null when none.
  PuntoLinea* buscarVertice(float x, float y);
  // The space of the floor whose outline holds the midpoint of the first
  // segment; null when none.
  Espacio* comprobarEspacio(Planta* planta) const;

  // The polyline's trace: a tube through its vertices with a sphere on the
  // first and on the last.
  void crearActores();
  void reconstruirActores();
  void ocultar();
  void mostrar() override;
  void quitarActores();
  int dameCodigoUnico() override { return codigoUnico; }

  const std::vector<PuntoLinea>& dameVertices() const { return vertices; }
  // The first (0) or the last point; null without points.
  PuntoLinea* extremo(int cual);

  std::int32_t estado0 = kLibre;
  std::int32_t estado1 = 0;
  std::string nombrePlanta;
  std::string nombreEspacio;
  bool abierta = true;

 private:
  static const campos::Tabla kCampos;
  // A segment a–b of the floor, the floor below, its lines or the other
  // polylines near the plan point; `debajo` when it belongs to the floor
  // below.  soloConstruccion: lines of kind 0 only.
  bool buscarObjetivo(const PuntoLinea& p, const std::string& planta, const std::string& debajo,
                      PuntoLinea& a, PuntoLinea& b, bool& esDebajo) const;

  std::vector<PuntoLinea> vertices;
  bool actor_ = false;
};

// The polylines of the 3D editor, one list per run.
class bdPoliLineas : public Contenedor {
 public:
  static bdPoliLineas* dameInstancia();
  ~bdPoliLineas() override;

  // "Nombre".
  void dameAtributoTexto(const std::string& nombre, std::string& valor) override;
  // Takes out and deletes every polyline.
  void borrarTodos();
  // borrarTodos, then deletes the list; the next dameInstancia makes a new
  // one.
  static void destruirInstancia();
  // Every polyline's trace built anew (after the snap radius changed).
  void actualizarActores();

 private:
  bdPoliLineas();
};
