/*
 * Answers the backend client's requests inside the process and keeps one save file per player.
 * Open prepares the folders and the phrase table before the object exists; Answer then sends a GET
 * to AnswerRead and anything else to AnswerPost. Both find the pass phrase by the name in the
 * request and use it for the payload only: on disk a save lies decrypted. Setup faults throw
 * StartupError, while a bad request gets a 4xx answer and a disk fault a 500.
 */
#include "platform/backend/local_backend.h"

#include "platform/backend/backend_client.h"
#include "platform/backend/backend_settings.h"
#include "platform/backend/ini_text.h"
#include "platform/backend/payload_cipher.h"
#include "platform/backend/user_id.h"
#include "platform/startup_error.h"
#include "platform/web/url.h"

#include "engine/scene/log.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

namespace platform::backend {
namespace {

constexpr const char* kPhrasesFile = "phrases.ini";
constexpr const char* kSavesFolder = "saves";

// Mystery-box offers every this many levels; video revives per day, and the
// number of videos watched after which none is offered.
constexpr int kMysteryBoxInterval = 5;
constexpr int kVideoRevivesPerDay = 3;
constexpr int kVideoReviveLimit = 1000000;

// Reads errno, so call it before anything else can overwrite the failed call's reason.
std::string ErrnoText() { return std::strerror(errno); }

// Writes the whole file or leaves the old one: the text goes to a temporary
// file beside it, reaches the disk, and only then takes the file's name. Only
// the player may read it. Returns the system's reason it failed, or nothing.
std::optional<std::string> WritePrivateFile(const std::filesystem::path& file, std::string_view text) {
    // The temporary file sits in the same folder because rename can replace a file in one step
    // only within one file system.
    auto temporary = file;
    temporary += ".new";
    int out = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (out < 0) return ErrnoText();
    size_t written = 0;
    while (written < text.size()) {
        ssize_t step = write(out, text.data() + written, text.size() - written);
        // A signal may interrupt the write before any byte is taken; that is no failure. A short
        // write just advances `written`, and the loop sends the rest.
        if (step < 0 && errno == EINTR) continue;
        if (step <= 0) break;
        written += size_t(step);
    }
    bool whole = written == text.size() && fsync(out) == 0;
    // Taken before close, which may change errno.
    std::string problem = whole ? "" : ErrnoText();
    close(out);
    if (!whole || rename(temporary.c_str(), file.c_str()) != 0) {
        // Still empty only when the writing succeeded and the rename failed. The reason is read
        // before unlink can replace it.
        if (problem.empty()) problem = ErrnoText();
        unlink(temporary.c_str());
        return problem;
    }
    // The rename reaches the disk with the folder.
    int folder = open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A failure to open or sync the folder is not reported, since the new file already stands
    // under its name.
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return std::nullopt;
}

void MakePrivateFolder(const std::filesystem::path& folder) {
    // mkdir makes a single level, so the parent must exist. EEXIST is the normal case from the
    // second run on.
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        throw StartupError(fmt::format("cannot create {}: {}", folder.string(), ErrnoText()));
}

// An existing file is used or rejected, never replaced: if it is malformed, ReadPhrases throws.
// New phrases are returned only once they are on disk, so that the next run finds the same ones.
PhraseTable OpenPhrases(const std::filesystem::path& file) {
    if (auto ini = ReadIniFile(file)) {
        chmod(file.c_str(), 0600);  // the phrases are the player's alone, whoever widened the mode
        return ReadPhrases(*ini);
    }
    PhraseTable phrases = PhraseTable::Random();
    std::string text = "# The local backend's pass phrases, made on its first run.\n[phrases]\n";
    for (int i = 0; i < PhraseTable::kSize; ++i)
        text += fmt::format("{} = {}\n", PhraseTable::NameAt(i), phrases.phrases()[i]);
    if (auto problem = WritePrivateFile(file, text))
        throw StartupError(fmt::format("cannot write {}: {}", file.string(), *problem));
    return phrases;
}

// Keeps empty parts, so "a&&b" gives three and an empty text gives one. The parts are views and
// must not outlive `text`.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (true) {
        size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

web::Response Refuse(long status, std::string_view why) {
    engine::log::Warning("the local backend refuses a request: {}", why);
    return web::Answer(status, web::ToBytes(why));
}

// A fault of this machine rather than of the request. The log names neither
// the file, whose name derives from the id, nor the whole id.
web::Response Fault(std::string_view doing, std::string_view userId, std::string_view reason) {
    engine::log::Error("the local backend {} {}: {}", doing, MaskUserId(userId), reason);
    return web::Answer(500, {});
}

const web::FormField* Field(const std::vector<web::FormField>& form, std::string_view name) {
    for (const auto& field : form)
        if (field.name == name) return &field;
    return nullptr;
}

std::string Text(const web::FormField& field) { return std::string(field.value.begin(), field.value.end()); }

}  // namespace

LocalBackend::Clock LocalBackend::DeviceClock() {
    return [] { return std::int64_t(std::time(nullptr)); };
}

std::unique_ptr<LocalBackend> LocalBackend::Open(const std::filesystem::path& dataFolder, Clock now) {
    auto folder = dataFolder / kFolderName;
    MakePrivateFolder(folder);
    MakePrivateFolder(folder / kSavesFolder);
    PhraseTable phrases = OpenPhrases(folder / kPhrasesFile);
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<LocalBackend>(new LocalBackend(folder, std::move(phrases), std::move(now)));
}

// Commas separate the entries and "|" a name from its values. At 1700000000 the text begins
// "time|1700000000,dailyReward|true" and carries "smbx|5" and "adRevive|1000000|3", where the
// overall limit comes before the daily number.
std::string LocalBackend::Configuration(std::int64_t now) {
    return fmt::format("time|{},dailyReward|true,zhuanPanOpen|true,smbx|{},adRevive|{}|{},n1|true,n2|true",
                       now, kMysteryBoxInterval, kVideoReviveLimit, kVideoRevivesPerDay);
}

web::Response LocalBackend::Answer(const web::Request& request) {
    std::string_view url = request.url;
    std::string_view origin = kOrigin;
    if (!url.starts_with(origin)) return Refuse(404, "the address is not this backend's");
    url.remove_prefix(origin.size());
    if (request.method == web::Method::Get) {
        if (!url.starts_with("/?")) return Refuse(404, "a read asks for /?...");
        return AnswerRead(std::string(url.substr(2)));
    }
    if (!url.empty() && url != "/") return Refuse(404, "uploads go to the origin itself");
    return AnswerPost(request.form);
}

// Expects a query such as "config&p3&12", or a percent-encoded user id in place of "config". The
// phrase name and the version are checked before the two kinds part, so both obey the same rules.
web::Response LocalBackend::AnswerRead(const std::string& query) {
    auto parts = Split(query, '&');
    if (parts.size() != 3)
        return Refuse(400, "a read has three parts: what, the pass-phrase name and the version");
    const std::string* phrase = phrases_.Find(parts[1]);
    if (!phrase) return Refuse(400, "the pass-phrase name is not in the table");
    // The version must be all digits, but its value does not affect the answer.
    if (parts[2].empty() || parts[2].find_first_not_of("0123456789") != std::string_view::npos)
        return Refuse(400, "the version is not a number");
    // Compared before percent-decoding, so the bare word "config" is not looked up as a user id.
    if (parts[0] == "config") return web::Answer(200, EncryptPayload(Configuration(now_()), *phrase));

    auto userId = web::PercentDecode(parts[0]);
    if (!userId) return Refuse(400, "the user id is not percent-encoded");
    if (auto why = RefuseUserId(*userId)) return Refuse(400, *why);
    std::ifstream input(SaveFile(*userId), std::ios::binary);
    if (!input) {
        // The empty body stands for "no save". Any other reason must become a fault, or the game
        // would take an unreadable save for a new player.
        if (errno == ENOENT) return web::Answer(200, {});  // a new player has no save yet
        return Fault("cannot read the save of", *userId, ErrnoText());
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string save((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    if (input.bad()) return Fault("cannot read the save of", *userId, ErrnoText());
    return web::Answer(200, EncryptPayload(save, *phrase));
}

// Every check, decryption included, comes before the disk is touched, so a refused upload leaves
// the earlier save as it was.
web::Response LocalBackend::AnswerPost(const std::vector<web::FormField>& form) {
    const auto* id = Field(form, "id");
    const auto* key = Field(form, "key");
    const auto* data = Field(form, "data");
    if (!id || !key || !data) return Refuse(400, "an upload has the fields id, key and data");
    std::string userId = Text(*id);
    if (auto why = RefuseUserId(userId)) return Refuse(400, *why);
    const std::string* phrase = phrases_.Find(Text(*key));
    if (!phrase) return Refuse(400, "the pass-phrase name is not in the table");
    auto plain = DecryptPayload(data->value, *phrase);
    if (!plain) return Refuse(400, "the data does not decrypt under the named pass phrase");

    auto file = SaveFile(userId);
    // Deletion shares the data field with saves, so this exact text cannot be stored as one. A
    // file already gone counts as deleted, which lets a repeated request succeed.
    if (*plain == BackendClient::kDeleteWord) {
        if (unlink(file.c_str()) != 0 && errno != ENOENT)
            return Fault("cannot delete the save of", userId, ErrnoText());
        return web::Answer(200, {});
    }
    // An empty text is kept as an empty file. A later read then returns it encrypted, which the
    // client also takes for "no save".
    if (auto problem = WritePrivateFile(file, *plain))
        return Fault("cannot keep the save of", userId, *problem);
    return web::Answer(200, {});
}

// Named by the id's SHA-256, so that no id reaches outside the folder and the
// folder's listing shows none.
std::filesystem::path LocalBackend::SaveFile(const std::string& userId) const {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(userId.data()), userId.size(), digest);
    std::string name;
    // Two digits per byte keep leading zeros, so 0x0a becomes "0a" and every name has 64 digits.
    // Changing this scheme would leave existing saves unfound.
    for (unsigned char c : digest) name += fmt::format("{:02x}", c);
    return folder_ / kSavesFolder / (name + ".save");
}

}  // namespace platform::backend
