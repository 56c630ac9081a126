#include "editing/Ventanas.h"

#include <string>
#include <utility>

#include "core/Coordenadas.h"
#include "core/Formato.h"
#include "editing/Busquedas.h"
#include "model/envelope/Muro.h"
#include "model/envelope/ParedContactoTerreno.h"
#include "model/openings/Ventana.h"
#include "model/project/Defectos.h"

namespace ordenes {

Resultado comprobarVentana(Ventana& ventana) {
  const std::string motivo = ventana.comprobarCabida();
  if (motivo.empty()) return Resultado::bien();
  return Resultado::rechazado(motivo, "Información", plataforma::Icono::Informacion);
}

Resultado crearVentana(Muro& muro, float posicion, float ancho, const FormaVentana& forma, Ventana** hecha) {
  if (hecha) *hecha = nullptr;
  const Defectos* d = Defectos::dameInstancia();
  // The new window and those the wall has must fit in the wall; equal
  // areas refuse, within the rounding of the wall's own area.
  double area = static_cast<double>(ancho) * d->VAltura;
  for (Ventana* v : hijosDe<Ventana>(&muro)) {
    float w = 0, h = 0;
    v->dameAtributoReal("Anchura", w);
    v->dameAtributoReal("Altura", h);
    area += static_cast<double>(w) * h;
  }
  if (area + 1e-4 >= muro.dameCoordenadas()->dameArea()) return Resultado::rechazado(kVentanaMayorQueMuro);
  if (muro.dameTipo() == ParedContactoTerreno::TIPO) return Resultado::rechazado(kVentanaEnTerreno);
  auto* v = dynamic_cast<Ventana*>(muro.buscarPorNombre(muro.crearHijoEspecial(muro.dameNombre() + "_V", 0, Ventana::TIPO)));
  if (!v) return Resultado::rechazado("");
  auto numero = [&forma](float valor) { return Formato::decimales(valor, forma.decimales); };
  v->ponAtributoTexto("X", numero(posicion));
  v->ponAtributoTexto("Anchura", numero(ancho));
  v->ponAtributoTexto("Hueco", d->VTIPO);
  v->ponAtributoTexto("Y", numero(d->VY));
  v->ponAtributoTexto("Altura", numero(d->VAltura));
  v->ponAtributoTexto("Retranqueo", numero(d->VRetranqueo));
  using Valor = std::pair<const char*, float>;
  auto poner = [&](std::initializer_list<Valor> valores) {
    for (const auto& [atributo, valor] : valores) v->ponAtributoTexto(atributo, numero(valor));
  };
  if (d->VlongLD != 0)
    poner({{"longLA", d->VlongLA}, {"longLB", d->VlongLB}, {"longLD", d->VlongLD}, {"longLH", d->VlongLH}});
  if (d->VlongRD != 0)
    poner({{"longRA", d->VlongRA}, {"longRB", d->VlongRB}, {"longRD", d->VlongRD}, {"longRH", d->VlongRH}});
  if (d->VlongOD != 0)
    poner({{"longOA", d->VlongOA}, {"longOB", d->VlongOB}, {"longOD", d->VlongOD}, {"longOW", d->VlongOW},
           {"Angulo", d->Vangulo}});
  if (forma.lamas) {
    v->ponAtributoTexto("Tipo lama", d->PosicionLamas);
    for (const auto& [atributo, valor] :
         {Valor{"Ancho lama", d->AnchoLamas}, Valor{"Distancia lama", d->DistanciaLamas},
          Valor{"Angulo lama", d->AnguloLamas}, Valor{"Transmisividad lama", d->TransmisividadLamas},
          Valor{"Reflectividad lama", d->ReflectividadLamas}})
      v->ponAtributoTexto(atributo, Formato::general(valor));
  }
  // A window its wall cannot hold is refused with the reason, as the window
  // dialog refuses it and the calculation would.
  v->calcularGeometria();
  if (Resultado r = comprobarVentana(*v); !r) {
    v->quitarDe3D();
    muro.eliminarHijo(v);
    return r;
  }
  muro.calcularGeometria();
  for (Ventana* otra : hijosDe<Ventana>(&muro)) otra->calcularGeometria();
  v->calcularGeometria();
  marcarCambio();
  if (hecha) *hecha = v;
  return Resultado::bien();
}

}  // namespace ordenes
