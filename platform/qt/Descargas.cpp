#include "platform/qt/Descargas.h"

#include <curl/curl.h>
#include <unistd.h>

#include <mutex>

namespace plataforma {
namespace {

struct Destino {
  int fd;
  std::size_t limite;
  std::size_t escritos = 0;
  bool cortada = false;
  bool fallo = false;
};

std::size_t escribir(char* datos, std::size_t tam, std::size_t n, void* usuario) {
  auto* d = static_cast<Destino*>(usuario);
  const std::size_t total = tam * n;
  std::size_t cabe = total;
  if (d->escritos + cabe > d->limite) {
    cabe = d->limite - d->escritos;
    d->cortada = true;
  }
  std::size_t hecho = 0;
  while (hecho < cabe) {
    const ssize_t w = ::write(d->fd, datos + hecho, cabe - hecho);
    if (w <= 0) {
      d->fallo = true;
      return 0;
    }
    hecho += static_cast<std::size_t>(w);
  }
  d->escritos += cabe;
  // Returning less than was given ends the transfer once the bound is met.
  return d->cortada ? 0 : total;
}

int progreso(void* usuario, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* cancelar = static_cast<const std::atomic<bool>*>(usuario);
  return cancelar && cancelar->load() ? 1 : 0;
}

} // namespace

ResultadoDescarga descargar(const std::string& direccion, int fd, std::size_t limite,
                            const TiemposDescarga& tiempos, const std::atomic<bool>* cancelar) {
  static std::once_flag iniciado;
  std::call_once(iniciado, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

  ResultadoDescarga r;
  CURL* curl = curl_easy_init();
  if (!curl) {
    r.error = "curl_easy_init";
    return r;
  }
  Destino destino{fd, limite};
  curl_easy_setopt(curl, CURLOPT_URL, direccion.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, tiempos.conexionMs);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, tiempos.totalMs);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, escribir);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &destino);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progreso);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(cancelar));

  const CURLcode c = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.codigoHttp);
  curl_easy_cleanup(curl);

  r.cortada = destino.cortada;
  if (c == CURLE_ABORTED_BY_CALLBACK) {
    r.estado = EstadoDescarga::Cancelada;
  } else if ((c == CURLE_OK || (c == CURLE_WRITE_ERROR && destino.cortada)) && !destino.fallo) {
    r.estado = r.codigoHttp >= 200 && r.codigoHttp < 300 ? EstadoDescarga::Bien
                                                          : EstadoDescarga::SinFichero;
  } else {
    r.estado = EstadoDescarga::Error;
    r.error = curl_easy_strerror(c);
  }
  return r;
}

} // namespace plataforma
