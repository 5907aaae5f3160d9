#include "engine/platform/ThisDevice.h"

#include <ctime>
#include <random>

#include <langinfo.h>
#include <locale.h>

#include "engine/base/Sha256.h"
#include "engine/storage/Files.h"

namespace tuskwatch {

namespace {

NumberFormat UserNumberFormat() {
    NumberFormat format;
    // Asked without making it the process's locale, which would change how libraries read and write numbers.
    const locale_t user = newlocale(LC_NUMERIC_MASK, "", nullptr);
    if (!user) return format;
    format.decimalMark = nl_langinfo_l(RADIXCHAR, user);
    format.groupMark = nl_langinfo_l(THOUSEP, user);
    if (format.groupMark.empty()) format.groupMark = format.decimalMark == "," ? "." : ",";
    freelocale(user);
    return format;
}

std::chrono::seconds UtcOffsetAt(std::chrono::sys_seconds moment) {
    const std::time_t time = moment.time_since_epoch().count();
    std::tm local{};
    localtime_r(&time, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace

Device ThisDevice() {
    Device device;
    std::random_device entropy;
    device.seed = std::uniform_int_distribution<uint64_t>()(entropy);
    device.startTime = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    device.utcOffset = UtcOffsetAt(device.startTime);
    device.numberFormat = UserNumberFormat();
    // The machine's own identifier is private to it, so the game sees only a digest.
    device.uniqueId = Sha256("tuskwatch" + Files::Read("/etc/machine-id").value_or("")).substr(0, 32);
    return device;
}

}  // namespace tuskwatch
