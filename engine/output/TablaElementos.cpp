#include "engine/output/TablaElementos.h"

#include <cmath>

#include "engine/input/CondicionesOperacionales.h"
#include "engine/building/EntornoResultados.h"
#include "engine/input/Global2.h"
#include "engine/geometry/PoliArea.h"
#include "engine/base/ContextoEjecucion.h"
#include "engine/base/EscrituraCompleta.h"
#include "engine/input/ValoresPorDefecto.h"
#include "engine/geometry/Vector3.h"
#include "engine/building/BalanceZona.h"
#include "engine/envelope/Elemento.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"

namespace motor {

namespace {
constexpr float grado = 0.017453292f;
constexpr float tolerancia = 1e-5f;
}  // namespace

TablaElementos::TablaElementos(const ContextoEjecucion& contexto, const EntornoResultados& edificio)
    : contexto_(contexto), edificio_(edificio) {
  filas.resize(edificio_.listaElementos().size());
}

void TablaElementos::cambiarExtension(std::string& ruta, const std::string& ext) { Global2::cambiarExtension(ruta, ext); }

bool TablaElementos::zonaHabitable(int codigo) const {
  const BalanceZona* z = edificio_.zona(-1 - codigo);
  return z && z->habitable;
}

void TablaElementos::orientacion(float x, float y, float z, bool marcaSuelo, float& angNorte, float& tilt) {
  const float horizontal = std::sqrt(x * x + y * y);
  if (std::fabs(z) < tolerancia) tilt = 90.0f;
  else if (horizontal < tolerancia) tilt = (z < 0.0f && marcaSuelo) ? 180.0f : 0.0f;
  else tilt = std::atan(horizontal / z) / grado + (z < 0.0f ? 180.0f : 0.0f);

  if (std::fabs(y) >= tolerancia) {
    if (std::fabs(x) >= tolerancia) angNorte = std::atan(x / y) / grado + (y < 0.0f ? 180.0f : 0.0f);
    else angNorte = y <= 0.0f ? 180.0f : 0.0f;
  } else {
    angNorte = x <= 0.0f ? 270.0f : 90.0f;
  }
  if (tilt < 0.0f) tilt += 360.0f;
  if (angNorte < 0.0f) angNorte += 360.0f;
}

void TablaElementos::rellenar() {
  const float he = contexto_.defectos ? contexto_.defectos->hcext + contexto_.defectos->hrext : 0.0f;
  const float hi = contexto_.defectos ? contexto_.defectos->hcint + contexto_.defectos->hrint : 0.0f;
  const auto& elementos = edificio_.listaElementos();
  filas.assign(elementos.size(), Fila{});
  for (std::size_t i = 0; i < elementos.size(); ++i) {
    Elemento& e = *elementos[i];
    Fila& f = filas[i];
    f.nombre = e.nombre;
    f.area = e.areas.empty() ? 0.0f : e.areas[0];
    f.codigo0 = e.codigos.size() > 0 ? e.codigos[0] : 0;
    f.codigo1 = e.codigos.size() > 1 ? e.codigos[1] : 0;
    const bool zona0 = f.codigo0 < 0, zona1 = f.codigo1 < 0;
    const bool dosZonas = zona0 && zona1;

    float ua = 0.0f;
    e.dameTransmitanciaAreaTabla(&ua, dosZonas ? hi : he, hi);
    f.u = f.area > 0.0f ? ua / f.area : 0.0f;

    Vector3 n;
    if (e.poligonos[0]) e.poligonos[0]->dameNormal(n);
    orientacion(n.x, n.y, n.z, e.marca || e.marca2, f.angNorte, f.tilt);

    if (edificio_.esVentanaPar(f.codigo0, f.codigo1)) {
      f.tipo = e.clase == "puertaOpaca" ? 2 : 1;
    } else {
      if (e.tipo == "PARTY-WALL" && !e.esMuroTrombe) f.tipo = -2;
      else if (e.clase == "underground_wall") f.tipo = -3;
      else if (dosZonas) f.tipo = (f.tilt <= 60.0f || f.tilt >= 150.0f) ? -5 : -4;
      else f.tipo = 0;
      if (dosZonas && (!zonaHabitable(f.codigo0) || !zonaHabitable(f.codigo1))) f.tipo = 0;
      if (e.clase == "window") f.tipo = 1;
      if (e.clase == "puertaOpaca") f.tipo = 2;
    }

    e.dameMasaSuperficial(&f.p);
    e.dameFactorSolar(&f.f);
    e.dameFactorSolarSombra(&f.fv);

    if (dosZonas) f.escrita = true;
    else if (zona0 != zona1) f.escrita = zonaHabitable(zona0 ? f.codigo0 : f.codigo1);
  }
}

void TablaElementos::escribir(std::string& ruta) {
  rellenar();
  cambiarExtension(ruta, "tbl");
  int entradas = 0;
  for (const Fila& f : filas) entradas += f.escrita;
  std::vector<int> zonas;
  for (int k = 0; k < edificio_.numeroZonas(); ++k)
    if (edificio_.tipoZona(k) == 0 && edificio_.zona(k)) zonas.push_back(k);

  std::string texto = "Nombre\n A U p f fv angNorte tilt tipo codigo0 codigo1\n";
  texto += plataforma::formatoC("%d %d\n", entradas, static_cast<int>(zonas.size()));
  for (const Fila& f : filas) {
    if (!f.escrita) continue;
    texto += f.nombre + "\n";
    texto += plataforma::formatoC(" %f %f %f %f %f %f %f %d %d %d\n", f.area, f.u, f.p, f.f, f.fv, f.angNorte, f.tilt,
                                  f.tipo, f.codigo0, f.codigo1);
  }
  for (int k : zonas) {
    const BalanceZona& z = *edificio_.zona(k);
    const float ganancia = z.condiciones ? z.condiciones->gananciaMedia : 0.0f;
    texto += z.nombre + "\n";
    texto += plataforma::formatoC(" %d %d %f %f\n", -1 - k, z.habitable ? 1 : 0, z.area, ganancia);
  }
  const bool escrito = escribirTextoCompleto(ruta, texto, contexto_.salidas);
  if (!escrito) parar(3, "No se puede escribir el fichero " + ruta);
}

}  // namespace motor
