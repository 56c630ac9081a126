// The report section of an annual schedule.
#include "model/schedules/HorarioAnual.h"

#include "core/Version.h"
#include "platform/InformePDF.h"
#include "platform/Numeros.h"

namespace {

constexpr float kCentimetro = 28.34f;

struct Mes {
  int ultimoDia;  // day of the year
  const char* etiqueta;
};
constexpr Mes kMeses[12] = {{31, " Ene"},  {59, " Feb"},  {90, " Mar"},  {120, " Abr"},
                            {151, " May"}, {181, " Jun"}, {212, " Jul"}, {243, " Ago"},
                            {273, " Sep"}, {304, " Oct"}, {334, " Nov"}, {365, " Dic"}};

}  // namespace

void HorarioAnual::escribirPDF(plataforma::InformePDF& documento) {
  if (Version::dameInstancia()->dameVersion() == Version::kPelmar && !utilizado) return;

  documento.ponAlturaLinea(0.6f * kCentimetro);
  documento.escribirLinea("Nombre:    ", nombre, 2, 12);
  documento.escribirLinea("Tipo:    ", grupoHorario, 4, 12);
  documento.escribirLinea(" ", " ", 2, 12);
  documento.escribirLinea("Esquemas horarios:    ", "", 4, 12);

  std::vector<float> anchos(13, 0.072f);
  anchos[0] = 0.136f;
  std::vector<bool> marcas(13, true);
  marcas[0] = false;
  for (int i = 0; i < kSlots; ++i) {
    if (!slotEnUso(i)) continue;
    documento.escribirLinea(" ", " ", 2, 12);
    for (int mitad = 0; mitad < 2; ++mitad) {
      std::vector<std::string> cabecera{mitad == 0 ? nombresSlot[i] : std::to_string(i + 1)};
      std::vector<std::string> fila{""};
      for (int h = 12 * mitad; h < 12 * mitad + 12; ++h) {
        cabecera.push_back(std::to_string(h));
        fila.push_back(plataforma::formatoCorto(valoresSlot[i][h]));
      }
      documento.escribirCabeceraTablaAgrupada(cabecera, anchos, marcas);
      documento.escribirFilaTablaAgrupada(fila, anchos, marcas);
    }
  }

  documento.nuevaPagina();
  documento.ponAlturaLinea(0.43f * kCentimetro);
  const std::vector<float> anchosCalendario(8, 0.125f);
  documento.escribirCabeceraTabla(
      {"Semana", "Lunes", "Martes", "Miercoles", "Jueves", "Viernes", "Sabado", "Domingo"},
      anchosCalendario);
  std::vector<std::string> estilos(8, "Derecha");
  estilos[0] = "Izquierda";
  int n = 1, diaMes = 1, mes = 0;
  for (int w = 0; w < 53; ++w) {
    std::vector<std::string> fila{std::to_string(w + 1)};
    for (int d = 0; d < 7; ++d, ++n, ++diaMes) {
      if (n > kDias) {
        fila.push_back(" ");
        continue;
      }
      if (n > kMeses[mes].ultimoDia) {
        ++mes;
        diaMes = 1;
      }
      fila.push_back(plataforma::formatoC("%02d", diaMes) + kMeses[mes].etiqueta + ":  " +
                     std::to_string(tablaDias[n - 1] + 1));
    }
    documento.escribirFilaTabla(fila, anchosCalendario, estilos);
  }
}
