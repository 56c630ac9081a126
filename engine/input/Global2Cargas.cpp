// Peak-load buffers and files of the run record.  A peak-load run keeps, for
// every zone and run hour, the zone's load broken down by component, once at
// the constant set point (TC) and once at the variable one (TV); at the end
// both sets go to the binary day-record files "cargas.TC" / "cargas.TV" and
// to the comma-separated "cargasTC.txt" / "cargasTV.txt" beside them.
#include <algorithm>
#include <filesystem>

#include "engine/input/Global2.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"

namespace motor {

namespace {

using Bloques = std::vector<std::vector<Global2::DiaCargas>>;

// The record of run hour h of zone zona, or null when there is none.
Global2::DiaCargas* diaDe(Bloques& bloques, int h, int zona) {
  // A negative hour must be refused here: -1 / 24 truncates to day 0 and -1 % 24 gives -1, so the
  // callers would index before the slot they want.
  if (h < 0 || zona < 0 || zona >= static_cast<int>(bloques.size())) return nullptr;
  auto& dias = bloques[static_cast<std::size_t>(zona)];
  const int d = h / 24;
  // With 30 run hours there are two day records, so hours 30 to 47 are still accepted and only
  // hour 48 returns null.
  if (d >= static_cast<int>(dias.size())) return nullptr;
  return &dias[static_cast<std::size_t>(d)];
}

// Fills series 0, 1 and 16 only. ponComponentes fills all the others and also rewrites 0 and 1, so
// when both are called for one hour the later call decides the totals, and the temperature comes
// from here alone.
void ponCarga(Bloques& bloques, int h, int zona, float total, float latente, float temperatura) {
  Global2::DiaCargas* dia = diaDe(bloques, h, zona);
  if (!dia) return;
  const int hora = h % 24;
  (*dia)[static_cast<std::size_t>(hora)] = total;
  (*dia)[static_cast<std::size_t>(24 + hora)] = latente;
  (*dia)[static_cast<std::size_t>(24 * 16 + hora)] = temperatura;
}

// Series of each of the first sixteen component values.
constexpr int serieComponente[16] = {2, 18, 3, 4, 5, 6, 17, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// v must hold 17 values. The last has no series of its own and shows up only inside the total, so
// the stored components need not add up to series 0.
void ponComponentes(Bloques& bloques, int h, int zona, const float* v) {
  Global2::DiaCargas* dia = diaDe(bloques, h, zona);
  if (!dia) return;
  const int hora = h % 24;
  // Example: run hour 30 is day 1, hour 6; component 1 goes to series 18, slot 24 * 18 + 6 = 438.
  for (int k = 0; k < 16; ++k) (*dia)[static_cast<std::size_t>(24 * serieComponente[k] + hora)] = v[k];
  // The two ventilation terms (14, 15) do not enter the total.
  float total = 0.0f;
  for (int k = 0; k < 14; ++k) total += v[k];
  total += v[16];
  (*dia)[static_cast<std::size_t>(hora)] = total;
  (*dia)[static_cast<std::size_t>(24 + hora)] = v[8] + v[11] + v[13];
}

// A bare file name gives an empty prefix rather than "/", which would point at the root folder.
std::string carpetaDe(const std::string& ruta) {
  const std::filesystem::path p = plataforma::rutaLocal(ruta).parent_path();
  return p.empty() ? std::string() : p.string() + "/";
}

// Each row has three zero-based indices and the 19 series in stored order, so the column titles
// must follow the series numbering, with T, PT and MI last (16, 17, 18).
std::string textoCargas(const Bloques& bloques, int zonas, int dias) {
  std::string texto = plataforma::formatoC("Número de zonas: %d,Número de días: %d\n", zonas, dias);
  texto += "zona,dia,hora,Q_T,Q_L,ME,CU,SU,CV,RV,Ocu_S,Ocu_L,Ilu,Equ_S,Equ_L,Inf_S,Inf_L,Ven_S,Ven_L,T,PT,MI\n";
  // An estimate of 200 bytes a row to avoid repeated regrowth; longer rows still fit, since the
  // string grows.
  texto.reserve(texto.size() + static_cast<std::size_t>(zonas) * static_cast<std::size_t>(dias) * 24 * 200);
  for (int z = 0; z < zonas; ++z)
    for (int d = 0; d < dias; ++d) {
      const Global2::DiaCargas& r = bloques[static_cast<std::size_t>(z)][static_cast<std::size_t>(d)];
      for (int h = 0; h < 24; ++h) {
        texto += plataforma::formatoC("%d,%d,%d", z, d, h);
        for (int s = 0; s < Global2::seriesCargas; ++s)
          texto += plataforma::formatoC(",%f", static_cast<double>(r[static_cast<std::size_t>(24 * s + h)]));
        texto += '\n';
      }
    }
  return texto;
}

} // namespace

void Global2::abrirCargas(const std::string& rutaTC, const std::string& rutaTV) {
  rutaCargasTC = rutaTC;
  rutaCargasTV = rutaTV;
  ficheroTC.open(plataforma::rutaParaEscribir(rutaTC), std::ios::binary | std::ios::trunc);
  if (!ficheroTC.is_open()) parar(3, "No se puede crear el fichero " + rutaTC);
  ficheroTV.open(plataforma::rutaParaEscribir(rutaTV), std::ios::binary | std::ios::trunc);
  if (!ficheroTV.is_open()) parar(3, "No se puede crear el fichero " + rutaTV);
}

// The day count comes from numeroHoras, which must be final by now: escribirCargas works it out
// again and indexes the blocks without a check.
void Global2::crearCargas(int zonas) {
  const std::size_t n = static_cast<std::size_t>(zonas > 0 ? zonas : 0);
  const std::vector<DiaCargas> dias(static_cast<std::size_t>(diasCargas()), DiaCargas{});
  cargasTC.assign(n, dias);
  cargasTV.assign(n, dias);
}

void Global2::ponCargaHoraTC(int h, int zona, float total, float latente, float temperatura) {
  ponCarga(cargasTC, h, zona, total, latente, temperatura);
}

void Global2::ponCargaHoraTV(int h, int zona, float total, float latente, float temperatura) {
  ponCarga(cargasTV, h, zona, total, latente, temperatura);
}

void Global2::ponComponentesHoraTC(int h, int zona, const float* valores) {
  ponComponentes(cargasTC, h, zona, valores);
}

void Global2::ponComponentesHoraTV(int h, int zona, const float* valores) {
  ponComponentes(cargasTV, h, zona, valores);
}

void Global2::escribirCargas(int zonas) {
  const int dias = diasCargas();
  // Limits the count to zones present in both sets, as the loops below index them directly.
  zonas = std::min<int>(zonas, static_cast<int>(std::min(cargasTC.size(), cargasTV.size())));
  if (zonas < 0) zonas = 0;
  for (int z = 0; z < zonas; ++z)
    for (int d = 0; d < dias; ++d) {
      const auto& tc = cargasTC[static_cast<std::size_t>(z)][static_cast<std::size_t>(d)];
      const auto& tv = cargasTV[static_cast<std::size_t>(z)][static_cast<std::size_t>(d)];
      // Raw floats without a header, zone after zone: a record takes 19 * 24 * 4 = 1824 bytes, so
      // day d of zone z starts at (z * dias + d) * 1824.
      ficheroTC.write(reinterpret_cast<const char*>(tc.data()), sizeof(DiaCargas));
      ficheroTV.write(reinterpret_cast<const char*>(tv.data()), sizeof(DiaCargas));
    }
  // Closing flushes what is still buffered, so the state is tested only afterwards; an earlier
  // test could miss a full disk. Both files are closed before either failure stops the run.
  ficheroTC.close();
  const bool tcBien = !ficheroTC.fail();
  ficheroTV.close();
  const bool tvBien = !ficheroTV.fail();
  if (!tcBien) parar(3, "No se puede escribir el fichero " + rutaCargasTC);
  if (!tvBien) parar(3, "No se puede escribir el fichero " + rutaCargasTV);

  const std::string rutaTextoTC = carpetaDe(rutaCargasTC) + "cargasTC.txt";
  const std::string rutaTextoTV = carpetaDe(rutaCargasTV) + "cargasTV.txt";
  if (!(plataforma::escribirTexto(rutaTextoTC, textoCargas(cargasTC, zonas, dias))))
    parar(3, "No se puede escribir el fichero " + rutaTextoTC);
  if (!(plataforma::escribirTexto(rutaTextoTV, textoCargas(cargasTV, zonas, dias))))
    parar(3, "No se puede escribir el fichero " + rutaTextoTV);
  // clear alone would keep the capacity, hence shrink_to_fit. With the sets empty, diaDe returns
  // null and later loads are dropped.
  cargasTC.clear();
  cargasTC.shrink_to_fit();
  cargasTV.clear();
  cargasTV.shrink_to_fit();
}

} // namespace motor
