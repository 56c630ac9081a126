// The building's generated partitions between zones, the element order zone
// by zone, the wall numbering and the thermal bridges of the contours.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/Directorios.h"
#include "engine/Edificio.h"
#include "engine/Global2.h"
#include "engine/PoliArea.h"
#include "engine/Punteros.h"
#include "engine/building/ElementContour.h"
#include "engine/building/Elemento.h"
#include "engine/building/Particiones.h"
#include "engine/building/PuentesTermicos.h"
#include "engine/building/Zona.h"
#include "engine/envelope/Muro1D.h"

namespace motor {

namespace {

// Margin by which an edge must lie under a wall's top: with a top at 3.0, an edge at 2.99 counts
// as under it and one at 3.0 does not.
constexpr float tolerancia = 0.005f;

} // namespace

// The order matters: segments hold indexes into the element table, so the user's partitions must
// go before the indexes are taken, and each segment needs its zones before crearParticiones can
// decide on it. New walls are appended at the end, which keeps the earlier indexes valid.
void Edificio::crearParticionesAutomaticas() {
  quitarParticionesUsuario();
  buscarSegmentosParticion();
  for (auto& s : segmentosParticion) asignarZonasSegmento(*s);
  crearParticiones();
}

// Compacts both lists in place and keeps their order; j is the next slot to fill. With wall, user
// partition, floor, the floor moves from 2 to 1 and both lists shrink to 2. datosElementos must
// run parallel to elementos, since one index serves both.
void Edificio::quitarParticionesUsuario() {
  if (!particionesSobrescritas) return;
  std::size_t j = 0;
  for (std::size_t i = 0; i < elementos.size(); ++i) {
    if (Particiones::esParticionUsuario(*elementos[i])) continue;
    if (j != i) {
      elementos[j] = std::move(elementos[i]);
      datosElementos[j] = datosElementos[i];
    }
    ++j;
  }
  elementos.resize(j);
  datosElementos.resize(j);
}

// Works in two passes: source elements supply candidate edges, each with its index k so that its
// zones can be found later, then the other elements remove or cover those edges. All sources must
// be in before any wall is tested.
void Edificio::buscarSegmentosParticion() {
  segmentosParticion.clear();
  const std::vector<Elemento*> tabla = tablaElementos();
  // Edges of the floors the zones stand on.
  for (std::size_t k = 0; k < tabla.size(); ++k) {
    if (!Particiones::esFuente(*tabla[k])) continue;
    for (const auto& [a, b] : Particiones::aristas(*tabla[k]))
      insertarSegmento(segmentosParticion, std::make_unique<ElementContour>(a.data(), b.data()),
                       {static_cast<int>(k)});
  }
  // Walls standing on them: an exterior or party wall removes the edge, an
  // interior wall of the input covers it when partitions are added.
  for (Elemento* e : tabla) {
    if (Particiones::esFuente(*e)) continue;
    const bool elimina = Particiones::eliminaCandidatos(*e);
    // When the user's partitions are overwritten, interior walls cover nothing and only the
    // removing kind still counts.
    const bool cubre = Particiones::cubreCandidatos(*e) && !particionesSobrescritas;
    if (!elimina && !cubre) continue;
    const float alto = Particiones::alturaMaxima(*e);
    for (const auto& [a, b] : Particiones::aristas(*e)) {
      const ElementContour lado(a.data(), b.data());
      for (auto it = segmentosParticion.begin(); it != segmentosParticion.end();) {
        ElementContour& c = **it;
        const float medio = (c.inicio()[2] + c.fin()[2]) / 2.0f;
        // An edge is affected only if its mean height lies under the wall's top and it overlaps
        // one of the wall's edges; edges level with the top, such as those of the storey above,
        // are kept.
        if (!(medio + tolerancia < alto) || !c.seSolapa(lado)) {
          ++it;
          continue;
        }
        if (elimina) {
          // erase already returns the following segment, so the iterator must not be advanced
          // again here.
          it = segmentosParticion.erase(it);
          continue;
        }
        // A covered segment stays in the list; the mark is passed to Particiones::decidir, which
        // settles whether it becomes a partition.
        if (particionesAnadidas) c.marcarCubierto();
        ++it;
      }
    }
  }
}

// Must run while the table still has the order in which the segment's indexes were taken;
// ordenarElementosPorZona would make them point at other elements.
void Edificio::asignarZonasSegmento(ElementContour& segmento) const {
  const std::vector<int> zonasSegmento = Particiones::zonasDe(segmento.elementos, tablaElementos());
  segmento.ponerZonas(static_cast<int>(zonasSegmento.size()), zonasSegmento.data());
}

void Edificio::crearParticiones() {
  std::vector<float> alturas(numeroEspacios, 0.0f);
  // The zone's own height comes first; a space without a zone takes its entry in alturasEspacio,
  // or 0 when there is none.
  for (int i = 0; i < numeroEspacios && i < static_cast<int>(zonasPorEspacio.size()); ++i)
    alturas[i] = zonasPorEspacio[i] ? zonasPorEspacio[i]->altura
                                    : (i < static_cast<int>(alturasEspacio.size()) ? alturasEspacio[i] : 0.0f);
  auto nombreDe = [](const std::vector<std::string>& nombres, int i) {
    return i >= 0 && i < static_cast<int>(nombres.size()) ? nombres[i] : std::string();
  };
  std::vector<std::string> lineas;
  numeroParticiones = 0;
  for (const auto& s : segmentosParticion) {
    Particion p;
    // A rejected segment yields no wall; otherwise p carries the two zones and the height used
    // below.
    if (!Particiones::decidir(s->zonas, s->estaCubierto(), alturas, p)) continue;
    std::array<Particiones::Punto, 4> cara1, cara2;
    Particiones::caras(s->inicio(), s->fin(), p.altura, cara1, cara2);
    const auto poligono1 = crearPoligono({cara1.begin(), cara1.end()});
    const auto poligono2 = crearPoligono({cara2.begin(), cara2.end()});
    DatosElemento d;
    d.clase = "onedimensional_wall";
    // Takes the next number of the run's counter, so global2 must be set by now.
    d.numero = global2->siguienteContadorA();
    d.valores = {static_cast<float>(poligono1->dameArea()), static_cast<float>(poligono1->damePerimetro())};
    // A space index i is coded as -1 - i, so space 0 gives -1 and space 2 gives -3;
    // ordenarElementosPorZona builds its zone codes the same way.
    d.codigos = {-1 - p.zona1, -1 - p.zona2, 0};
    auto muro = std::make_unique<Muro1D>(d.numero, 2, d.valores.data(), d.codigos.data());
    muro->copiarPoligonos(*poligono1, *poligono2);
    muro->copiarPoligonosAuxiliares(*poligono1, *poligono2);
    d.nombre = muro->nombre;
    // The line reads the wall's name, so it is built before the wall is moved into elementos.
    lineas.push_back(Particiones::lineaFichero(muro->nombre, nombreDe(nombrePlantaDeEspacio, p.zona1),
                                               nombreDe(nombresEspacios, p.zona1), cara1));
    elementos.push_back(std::move(muro));
    datosElementos.push_back(d);
    ++numeroParticiones;
  }
  // Without the engine's folders the file goes to the current directory; it is written even when
  // no partition was made.
  const std::string ruta =
      directorios ? directorios->rutaTemporal("Particio.dat") : std::string("Particio.dat");
  Particiones::escribirFichero(ruta, lineas);
}

// Rebuilds the list from an order of indexes, moving ownership. That order must name each element
// exactly once: one left out is destroyed with the old list, and one named twice would leave a
// null entry.
void Edificio::ordenarElementosPorZona() {
  std::vector<int> codigosZonas;
  for (int i = 0; i < static_cast<int>(zonasPorEspacio.size()); ++i)
    if (zonasPorEspacio[i]) codigosZonas.push_back(-1 - i);
  const std::vector<int> orden = Particiones::ordenarPorZona(tablaElementos(), codigosZonas);
  std::vector<std::unique_ptr<Elemento>> nuevos;
  std::vector<DatosElemento> datos;
  nuevos.reserve(orden.size());
  datos.reserve(orden.size());
  for (int k : orden) {
    nuevos.push_back(std::move(elementos[k]));
    if (k < static_cast<int>(datosElementos.size())) datos.push_back(datosElementos[k]);
  }
  elementos = std::move(nuevos);
  // The records are replaced only when every moved element had one.
  if (datos.size() == elementos.size()) datosElementos = std::move(datos);
}

void Edificio::numerarMuros() { Particiones::numerarMuros(tablaElementos()); }

// resultado[i] belongs to contornos[i] throughout. All contours are classified first, then their
// lengths are shared out, then the floor perimeters are assigned; the floor coefficients come
// last, once every contour has been handled.
void Edificio::asignarPuentesTermicos() {
  const std::vector<Elemento*> tabla = tablaElementos();
  const PuentesTermicos puentes(tabla);
  std::vector<PuenteContorno> resultado;
  resultado.reserve(contornos.size());
  for (auto& c : contornos) {
    PuenteContorno p = puentes.clasificar(c->inicio(), c->fin(), c->elementos);
    c->ponerPuenteTermico(p.tipo, p.psi, p.frsi, p.nombre);
    c->ponerElementosPuente(static_cast<int>(p.elementosPuente.size()), p.elementosPuente.data());
    // p is moved away only after the contour has taken its values from it.
    resultado.push_back(std::move(p));
  }
  for (std::size_t i = 0; i < contornos.size(); ++i) {
    float L = 0.0f;
    contornos[i]->longitud(&L);
    puentes.repartir(L, resultado[i]);
  }
  for (std::size_t i = 0; i < contornos.size(); ++i) {
    float L = 0.0f;
    contornos[i]->longitud(&L);
    puentes.asignarPerimetroSuelo(L, resultado[i]);
  }
  puentes.calcularCoeficientesSuelo(static_cast<int>(tabla.size()));
}

} // namespace motor
