#include "link/port_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "files/config_ini.h"
#include "link/texts.h"
#include "link/usb_devices.h"

namespace tirel {

QString port_device(int n, std::string_view config_bytes, const std::function<bool(const QString&)>& exists) {
  if (n < 1) return {};
#ifdef Q_OS_WIN
  (void)config_bytes;
  (void)exists;
  return QStringLiteral("COM%1").arg(n);
#else
  if (auto configured = configured_port_device(config_bytes, n); configured && !configured->empty())
    return QString::fromStdString(*configured);
  for (const char* stem : {"/dev/ttyUSB", "/dev/ttyACM"}) {
    const QString path = QString::fromLatin1(stem) + QString::number(n - 1);
    if (exists(path)) return path;
  }
  return QStringLiteral("/dev/ttyS%1").arg(n - 1);
#endif
}

QString port_device_from_config(int n, const QString& config_dir) {
  // A config.ini that cannot be read (a FIFO, a huge file) names no port: the usual names apply.
  std::string bytes;
  const QString config = QDir(config_dir).filePath(QStringLiteral("config.ini"));
#ifdef Q_OS_WIN
  const std::filesystem::path path(config.toStdWString());
#else
  const std::filesystem::path path(QFile::encodeName(config).toStdString());
#endif
  if (!read_config_bytes(path, bytes).ok) bytes.clear();
  return port_device(n, bytes, [](const QString& p) { return QFileInfo::exists(p); });
}

std::optional<QString> find_usb_programmer_port(const std::filesystem::path& sysfs_root) {
  for (const FtdiDevice& d : list_ftdi_devices(sysfs_root).devices) {
    if (d.product == kUsbProgrammerDescription && d.serial_port) return QString::fromStdString(*d.serial_port);
  }
  return std::nullopt;
}

std::optional<QString> find_usb_programmer_port() { return find_usb_programmer_port(sysfs_root()); }

QString port_description(const QString& device, const std::filesystem::path& sysfs_root) {
  if (device.isEmpty()) return {};
#ifdef Q_OS_WIN
  (void)sysfs_root;
  return device;
#endif
  const QFileInfo info(device);
  if (!info.exists()) return device + QString::fromUtf8(link_text::kNoDeviceMark);
  // A name from config.ini may be a link (/dev/serial/by-id/…); the kernel lists the device itself.
  // The kernel's tty names are unique, so the name alone finds the device in its list.
  const QString tty = QFileInfo(info.canonicalFilePath()).fileName();
  for (const FtdiDevice& d : list_ftdi_devices(sysfs_root).devices)
    if (d.serial_port && QFileInfo(QString::fromStdString(*d.serial_port)).fileName() == tty && d.product &&
        !d.product->empty())
      return device + QStringLiteral(" — ") + QString::fromStdString(*d.product);
  return device;
}

}  // namespace tirel
