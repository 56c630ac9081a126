#pragma once
// A window: an opening in one wall (its parent), with its place and size in
// the wall's plane, its window type of the project's library (which names
// the glazing and the frame), seasonal correctors, up to three fixed
// shading devices (an overhang and two fins), louvres, and the auxiliary
// line it was placed on.  It writes the WINDOW record in its project and
// sibling forms, reads it back, and shows its rectangle and its devices'
// in the 3D view.
#include "core/Campos.h"
#include "core/Contenedor.h"
#include "core/Coordenadas.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Linea;
class Muro;

class Ventana : public Contenedor {
 public:
  static constexpr std::uint8_t TIPO = 4;
  // The 3D view's type code of the shading devices.
  static constexpr int kTipoDispositivo = 54;
  // The colour of a value copied from another window.
  static constexpr std::int32_t ESTADO_COPIADO = 8388736;

  explicit Ventana(const std::string& nombre);
  // nuevaEnDialogo: made in the wall's dialog, discarded if it is cancelled.
  Ventana(const std::string& nombre, std::uint8_t nuevaEnDialogo);
  ~Ventana() override;

  static void registrar();

  // --- Attributes ---------------------------------------------------------
  // By name from the table kCampos; also "Area" (of the rectangle) and
  // "porcentaje" (the window type's frame share).
  const campos::Tabla* dameCampos() const override { return &kCampos; }
  // The entry of an attribute of the table (its range and key, for the
  // forms that convert a window's values).
  static const campos::Campo& campo(const char* nombre);
  const std::string& dameNombreHueco() const { return hueco_; }
  const std::string& damePersiana() const { return persiana_; }
  const std::string& dameTipoLama() const { return tipoLama_; }
  float dameX() const { return x_.valor; }
  float dameY() const { return y_.valor; }
  float dameAltura() const { return altura_.valor; }
  float dameAnchura() const { return anchura_.valor; }
  float dameRetranqueo() const { return retranqueo_.valor; }
  // The colour of "Transmisividad lama" or "Reflectividad lama".
  void ponAtributoLamas(const std::string& nombre, std::int32_t estado);
  void copiarAtributosDe(ObjetoBase* origen) override;
  void marcarUtilizados() override;

  // --- Checks ---------------------------------------------------------------
  // Into the validation log: "mal" and "<name> ventana mal definida" unless
  // the window has a window type of the project's library whose glazing the
  // library holds, and a size.
  void comprobar();
  bool comprobarVidrio();
  // Louvre transmissivity and reflectivity must add up to less than 1;
  // otherwise both turn red and the entry-error mark is set.
  bool comprobarLamas();

  // --- Property dialogs ---------------------------------------------------------
  // The values the dialogs edit (all but the name), with their display
  // states.
  struct Valores;
  Valores dameValores() const;
  void ponValores(const Valores& valores);
  // The wall's dialog keeps one copy of them while it is open.
  void guardarEstado();
  void restaurarEstado();
  bool esNuevaEnDialogo() const { return nuevaEnDialogo_ != 0; }
  bool esEditadaEnDialogo() const { return editadaEnDialogo_; }
  void ponEditadaEnDialogo(bool v) { editadaEnDialogo_ = v; }
  void aceptarDialogo() { nuevaEnDialogo_ = 0; editadaEnDialogo_ = false; }

  // --- Records ------------------------------------------------------------------
  void leerBDL(LeerBDL* lector) override;
  // Project form (project file and every engine input).
  void escribirBDL(std::ostream& fichero) override;
  // Sibling-export form: the glass-only opening inside the frame band.
  void escribirBDLMurvane(std::ostream& fichero) override;
  // The width of a frame band of constant width along the four edges
  // whose area is `porcentaje` per cent of ancho x alto: the smaller root
  // of 4f² − 2(W + H)f + 0.01·p·W·H = 0; 0 for a window of no size.
  static float anchoMarco(float porcentaje, float ancho, float alto);

  // --- Geometry and the 3D view -----------------------------------------------------
  // The rectangles of the window and of its devices in the wall's plane,
  // and their outlines in the 3D view.
  void calcularGeometria();
  void actualizarGeometria() override { calcularGeometria(); }
  // What the engine refuses of the window as placed (calcularGeometria):
  // a window not wholly on its wall, or overlapping another window of it
  // (each by more than 1 cm along its edges).  The message, or empty.
  std::string comprobarCabida();
  // The window and its devices leave the 3D view (its line leaves it too,
  // but stays in the model).
  void quitarDe3D() override;
  // "Hueco": the window's rectangle; null for any other name.
  Coordenadas* dameHueco(const std::string& nombre);
  Coordenadas* dameVoladizo() { return &voladizo_; }
  Coordenadas* dameAletaDerecha() { return &aletaDerecha_; }
  Coordenadas* dameAletaIzquierda() { return &aletaIzquierda_; }
  const std::array<std::int32_t, 3>& dameCodigosDispositivos() const { return codigos_; }

  // The auxiliary line the window lies on (looked up by name; null when it
  // is gone).
  Linea* dameLinea() const;
  void ponLinea(const std::string& nombre) { linea_ = nombre; }

  // --- Report rows ----------------------------------------------------------------
  // Name, setback, overhang, right-fin and left-fin depths.
  void escribirFilaInforme(std::vector<std::string>& fila);
  // Only for a window with louvres: name, type and the five values.
  void escribirFilaLamas(std::vector<std::string>& fila);
  // Name, glazing, frame, space, area, orientation.
  void rellenarFilaResumen(std::vector<std::string>& fila) override;

 protected:
  // Windows keep their names unique in the whole building.
  bool nombreOcupado(const std::string& texto) override;
  // Once drawn, a renamed window's outline shows the new name.
  bool etiquetasRenombrado(plataforma::EtiquetasEscena& etiquetas) const override;

 private:
  // One real value with its colour, its range and the default of a refused
  // entry.
  struct Valor {
    float valor = 0;
    std::int32_t color = ESTADO_DEFECTO;
  };

 public:
  struct Valores {
    Valor x, y, retranqueo, altura, anchura;
    std::string persiana;
    std::int32_t colorPersiana;
    std::array<Valor, 6> correctores;
    std::string hueco;
    std::int32_t colorHueco;
    std::array<Valor, 4> aletaIzq, voladizo, aletaDer;
    Valor angulo;
    std::string tipoLama;
    std::int32_t colorTipoLama;
    std::array<Valor, 5> lamas;
  };

 private:
  static const campos::Tabla kCampos;
  // The entry of a value: the member M, or element I of the array M.
  template <auto M, std::size_t I = 0>
  static campos::Campo campoValor(const char* nombre, float minimo, float maximo, float porDefecto);
  Muro* dameMuro() const;
  // The labels of its outline in its wall: floor, space, window, wall.
  plataforma::EtiquetasEscena etiquetasEscena(const Muro& muro) const;
  ObjetoBase* dameTipoHueco() const;
  std::string glazingDelRegistro(ObjetoBase* tipoHueco) const;
  void escribirDispositivos(std::ostream& f);

  std::uint8_t nuevaEnDialogo_ = 0;
  bool editadaEnDialogo_ = false;
  std::string linea_;
  std::string tipoLama_ = "Ninguno";
  Valor retranqueo_;
  // Left fin D, A, B, H; overhang D, A, B, W; right fin D, A, B, H.
  std::array<Valor, 4> aletaIzq_{};
  std::array<Valor, 4> voladizoValores_{};
  std::array<Valor, 4> aletaDer_{};
  std::int32_t colorNombre_ = ESTADO_DEFECTO;
  Valor x_, y_, altura_, anchura_;
  std::string persiana_ = "Ninguno";
  std::int32_t colorPersiana_ = ESTADO_DEFECTO;
  Valor transmisividad_{1}, transmisividadInvierno_{1}, transmisividadVerano_{1};
  Valor conductancia_{1}, conductanciaInvierno_{1}, conductanciaVerano_{1};
  std::string hueco_ = "Otro";
  std::int32_t colorHueco_ = ESTADO_DEFECTO;
  Valor angulo_;
  // Width, spacing, angle, transmissivity, reflectivity.
  std::array<Valor, 5> lamas_{};
  std::int32_t colorTipoLama_ = ESTADO_DEFECTO;

  bool pendienteEscena_ = true;
  // Overhang, right fin, left fin.
  std::array<std::int32_t, 3> codigos_{};
  std::array<bool, 3> dispositivoAusente_{true, true, true};
  Coordenadas puntos_;
  Coordenadas voladizo_;
  Coordenadas aletaDerecha_;
  Coordenadas aletaIzquierda_;

  // What the wall's dialog restores on Cancel.
  Valores copia_{};
};
