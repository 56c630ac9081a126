#pragma once
// The result forms as the work surface of the report's sections: a section
// shows a result on its form, has the form's charts drawn into JPEG files
// and copies the texts of its grids and the values of its hourly curves, so
// that the report shows what the form shows.  The forms library gives the
// program's forms (results/forms/SuperficieFormularios.h).
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class ResEdificio;
class ResEspacio;
class ResVentana;
class UnionResEspacio;
enum class CasoPunta;
enum class CriterioPunta;

class SuperficieResultados {
 public:
  // The charts that sections place as pictures: the building form's
  // monthly heating and cooling, the space form's monthly heating and
  // cooling (per square metre whatever unit the form shows), the window
  // form's summer and winter radiation and its temperatures.
  enum class Grafico {
    calefaccionEdificio,
    refrigeracionEdificio,
    calefaccionMensual,
    refrigeracionMensual,
    ventanaVerano,
    ventanaInvierno,
    ventanaTemperaturas
  };
  // The grids whose texts sections copy: the space form's breakdowns by
  // concept and by component, and its cooling peak grid and peak breakdown
  // grid of the room criterion (their rows' labels).
  enum class Rejilla { conceptos, componentes, punta, desglosePunta };
  // The cells of a grid by row; a cell that holds nothing has no text.
  struct Celdas {
    int columnas = 0;
    std::vector<std::vector<std::optional<std::string>>> filas;
    // A cell's text; none outside the grid.
    std::optional<std::string> texto(std::size_t fila, std::size_t columna) const {
      if (fila < filas.size() && columna < filas[fila].size()) return filas[fila][columna];
      return std::nullopt;
    }
  };

  virtual ~SuperficieResultados() = default;

  // The form of the result's kind filled with it (a group: the space form).
  virtual void mostrar(ResEdificio& edificio) = 0;
  virtual void mostrar(ResEspacio& espacio) = 0;
  virtual void mostrar(UnionResEspacio& grupo) = 0;
  virtual void mostrar(ResVentana& ventana) = 0;
  // The chart drawn on white into a JPEG file at `ruta` (the caller has
  // removed an earlier one); false when none was written.
  virtual bool guardarGrafico(Grafico grafico, const std::string& ruta) = 0;
  virtual Celdas celdas(Rejilla rejilla) const = 0;

  // The peak pages of the space form, driven for the pictures of a peak
  // section.  `empezarPuntas` makes the form work on the space (or on the
  // group, shown first with both runs), remembers its month selectors and
  // series marks, unmarks the series and puts its site and type selectors
  // on their first items.  `dibujarPunta` fills the hourly chart of a case
  // with the peak day of a criterion, the month of each criterion and case
  // given in `meses` (the constant set-point coil pictures set both charts
  // of their run), and draws it into a JPEG file with only the series the
  // pictures name (the room's sensible load as "Local Sensible", the coil's
  // sensible and, for cooling, total loads).  `seriesHorarias` gives that
  // chart's 48 hourly curves (W).  `terminarPuntas` sets the selectors and
  // marks back, the criteria on the room, and a space's form back on what
  // it showed.
  virtual void empezarPuntas(ResEspacio& espacio) = 0;
  virtual void empezarPuntas(UnionResEspacio& grupo) = 0;
  virtual bool dibujarPunta(CasoPunta caso, CriterioPunta criterio, const int (&meses)[2][4],
                            const std::string& ruta) = 0;
  virtual std::vector<std::vector<double>> seriesHorarias(CasoPunta caso) const = 0;
  virtual void terminarPuntas() = 0;

  // The report's picture list: its pictures' captions in order, and one
  // picture written as a JPEG file at `ruta`.
  virtual std::vector<std::string> titulosImagenes() const = 0;
  virtual bool guardarImagen(std::size_t indice, const std::string& ruta) = 0;
};
