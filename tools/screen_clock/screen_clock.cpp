// Captures a window from the X server on a fixed period and notes one line for each capture, so that how long a
// picture stays on the screen can be read off afterwards beside the frame clock's swaps:
//     screen-clock WINDOW_ID OUTPUT [PERIOD_MS] [PICTURE_FOLDER]
// Each line is "NANOSECONDS HASH WIDTHxHEIGHT [late MS] [moved X,Y,WxH]": the wall-clock time at
// which the capture was taken (CLOCK_REALTIME, the frame clock's), a hash of every pixel, and the window's size. A
// capture taken more than a period behind its schedule says how late it was; one that differs from the capture
// before says where, as the rectangle around every changed pixel. The first eight pictures in a second after the
// window changes size are looked at, beside the captures, and when the capture ends each gets a line "NANOSECONDS noise
// FRACTION": the largest share, in any small square of it, of pixels that stand alone, unlike each of their four
// neighbours, which a drawn picture hardly has and leftover memory or an unpainted window is full of. They are also
// written to PICTURE_FOLDER as PNGs, so that a person can look at them too. It stops on SIGINT or SIGTERM, or when the
// window goes away.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <cairo.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

std::atomic<bool> stopping{false};
int lastError = 0;

int NoteError(Display*, XErrorEvent* error) {
    lastError = error->error_code;
    return 0;
}

long long WallNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// A shared-memory image the size of the window, made again whenever the window's size changes.
class Capture {
public:
    Capture(Display* display, Window window) : display(display), window(window) {}
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    ~Capture() { Release(); }

    bool Resize(int newWidth, int newHeight) {
        Release();
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display, window, &attributes)) return false;
        image = XShmCreateImage(display, attributes.visual, attributes.depth, ZPixmap, nullptr, &segment, newWidth,
                                newHeight);
        if (!image) return false;
        segment.shmid =
            shmget(IPC_PRIVATE, static_cast<size_t>(image->bytes_per_line) * image->height, IPC_CREAT | 0600);
        segment.shmaddr = image->data = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
        segment.readOnly = False;
        XShmAttach(display, &segment);
        XSync(display, False);
        // Marked for removal at once, so that nothing is left behind however the program ends.
        shmctl(segment.shmid, IPC_RMID, nullptr);
        width = newWidth;
        height = newHeight;
        return true;
    }

    bool Take() {
        lastError = 0;
        const bool taken = XShmGetImage(display, window, image, 0, 0, AllPlanes);
        XSync(display, False);
        return taken && lastError == 0;
    }

    const uint32_t* Row(int y) const {
        return reinterpret_cast<const uint32_t*>(image->data + static_cast<ptrdiff_t>(y) * image->bytes_per_line);
    }

    // Every pixel counts, so a few digits of changed text change the hash. Four lanes of two pixels each keep the
    // multiplications apart, so that a large window is hashed well within the period.
    uint64_t Hash() const {
        constexpr uint64_t colour = 0x00FFFFFF00FFFFFFULL, prime = 0x100000001B3ULL;
        uint64_t lanes[4] = {0x9E3779B97F4A7C15ULL ^ static_cast<uint64_t>(width), 0xC2B2AE3D27D4EB4FULL,
                             0x165667B19E3779F9ULL ^ static_cast<uint64_t>(height), 0x27D4EB2F165667C5ULL};
        const auto mix = [](uint64_t lane, uint64_t word) {
            lane = (lane ^ word) * prime;
            return lane ^ lane >> 29;
        };
        for (int y = 0; y < height; ++y) {
            const uint32_t* row = Row(y);
            int x = 0;
            for (; x + 8 <= width; x += 8)
                for (int lane = 0; lane < 4; ++lane) {
                    uint64_t word;
                    std::memcpy(&word, row + x + 2 * lane, sizeof word);
                    lanes[lane] = mix(lanes[lane], word & colour);
                }
            for (; x < width; ++x) lanes[0] = mix(lanes[0], row[x] & 0xFFFFFFu);
        }
        return mix(mix(mix(lanes[0], lanes[1]), lanes[2]), lanes[3]);
    }

    // The smallest rectangle that holds every pixel that differs from an earlier capture of the same size, as
    // "X,Y,WIDTHxHEIGHT", which says what moved.
    std::string Moved(const std::vector<uint32_t>& before) const {
        int left = width, right = -1, top = -1, bottom = -1;
        for (int y = 0; y < height; ++y) {
            const uint32_t* row = Row(y);
            const uint32_t* old = &before[static_cast<size_t>(y) * width];
            if (std::memcmp(row, old, width * sizeof(uint32_t)) == 0) continue;
            const auto differs = [&](int x) { return ((row[x] ^ old[x]) & 0xFFFFFFu) != 0; };
            int first = 0, last = width - 1;
            while (first < left && !differs(first)) ++first;
            while (last > right && !differs(last)) --last;
            left = std::min(left, first);
            right = std::max(right, last);
            if (top < 0) top = y;
            bottom = y;
        }
        if (top < 0) return "0,0,0x0";
        return std::to_string(left) + "," + std::to_string(top) + "," + std::to_string(right - left + 1) + "x" +
               std::to_string(bottom - top + 1);
    }

    // Into memory made ready beforehand: a fresh allocation of a large window's pixels costs more than a period.
    void CopyInto(std::vector<uint32_t>& pixels) const {
        pixels.resize(static_cast<size_t>(width) * height);
        for (int y = 0; y < height; ++y)
            std::memcpy(&pixels[static_cast<size_t>(y) * width], Row(y), width * sizeof(uint32_t));
    }

    int width = 0, height = 0;

private:
    void Release() {
        if (!image) return;
        XShmDetach(display, &segment);
        XSync(display, False);
        // The pixels are the shared segment's, not the image's to free.
        image->data = nullptr;
        XDestroyImage(image);
        shmdt(segment.shmaddr);
        image = nullptr;
    }

    Display* display;
    Window window;
    XImage* image = nullptr;
    XShmSegmentInfo segment{};
};

struct Kept {
    long long at;
    int width, height;
    std::vector<uint32_t> pixels;

    const uint32_t* Row(int y) const { return &pixels[static_cast<size_t>(y) * width]; }
};

// Of every square of 32x32 pixels, the largest share of pixels that differ clearly from each of their four
// neighbours. Drawn art, even fine grass or small text, stays well under a fifth; a band of leftover memory is
// most of it.
double Noise(const Kept& picture) {
    constexpr int side = 32, threshold = 40;
    const auto differs = [](uint32_t a, uint32_t b) {
        for (int shift = 0; shift < 24; shift += 8)
            if (std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) > threshold)
                return true;
        return false;
    };
    int worst = 0;
    for (int top = 1; top + side < picture.height; top += side)
        for (int left = 1; left + side < picture.width; left += side) {
            int alone = 0;
            for (int y = top; y < top + side; ++y) {
                const uint32_t *above = picture.Row(y - 1), *row = picture.Row(y), *below = picture.Row(y + 1);
                for (int x = left; x < left + side; ++x)
                    alone += differs(row[x], row[x - 1]) && differs(row[x], row[x + 1]) && differs(row[x], above[x]) &&
                             differs(row[x], below[x]);
            }
            worst = std::max(worst, alone);
        }
    return static_cast<double>(worst) / (side * side);
}

void WritePicture(const std::string& folder, const Kept& kept) {
    std::vector<uint32_t> pixels = kept.pixels;
    for (uint32_t& pixel : pixels) pixel |= 0xFF000000u;
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, kept.width, kept.height, kept.width * 4);
    const std::string name = folder + "/" + std::to_string(kept.at) + ".png";
    cairo_surface_write_to_png(surface, name.c_str());
    cairo_surface_destroy(surface);
}

// Looks at the kept pictures on a thread of its own, so that looking costs no capture its place on the schedule. A few
// buffers as large as the screen are made and touched at the start and go round, so that no capture waits for memory
// either; a picture that finds none free is not kept.
class Inspector {
public:
    Inspector(size_t buffers, size_t pixels, std::string folder) : folder(std::move(folder)) {
        store.resize(buffers);
        for (Kept& picture : store) {
            picture.pixels.assign(pixels, 0);
            free.push_back(&picture);
        }
        worker = std::thread([this] { Work(); });
    }
    Inspector(const Inspector&) = delete;
    Inspector& operator=(const Inspector&) = delete;

    Kept* Take() {
        std::lock_guard lock(mutex);
        if (free.empty()) return nullptr;
        Kept* picture = free.back();
        free.pop_back();
        return picture;
    }

    void Look(Kept* picture) {
        {
            std::lock_guard lock(mutex);
            pending.push_back(picture);
        }
        woken.notify_one();
    }

    // Waits for every picture to be looked at, and answers a line for each.
    std::vector<std::string> Finish() {
        {
            std::lock_guard lock(mutex);
            finishing = true;
        }
        woken.notify_one();
        worker.join();
        return lines;
    }

private:
    void Work() {
        std::unique_lock lock(mutex);
        while (true) {
            woken.wait(lock, [this] { return finishing || !pending.empty(); });
            if (pending.empty()) return;
            Kept* picture = pending.front();
            pending.pop_front();
            lock.unlock();
            char line[64];
            std::snprintf(line, sizeof line, "%lld noise %.5f", picture->at, Noise(*picture));
            if (!folder.empty()) WritePicture(folder, *picture);
            lock.lock();
            lines.emplace_back(line);
            free.push_back(picture);
        }
    }

    std::string folder;
    std::vector<Kept> store;
    std::mutex mutex;
    std::condition_variable woken;
    std::vector<Kept*> free;
    std::deque<Kept*> pending;
    std::vector<std::string> lines;
    bool finishing = false;
    std::thread worker;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: screen-clock WINDOW_ID OUTPUT [PERIOD_MS] [PICTURE_FOLDER]\n");
        return 2;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    std::FILE* output = std::fopen(argv[2], "w");
    const auto period = std::chrono::milliseconds(argc > 3 ? std::atoi(argv[3]) : 10);
    const std::string folder = argc > 4 ? argv[4] : "";
    if (!output || period.count() <= 0) {
        std::fprintf(stderr, "screen-clock: cannot write %s, or the period is not a number of milliseconds\n", argv[2]);
        return 2;
    }
    std::signal(SIGINT, [](int) { stopping = true; });
    std::signal(SIGTERM, [](int) { stopping = true; });

    Display* display = XOpenDisplay(nullptr);
    if (!display || !XShmQueryExtension(display)) {
        std::fprintf(stderr, "screen-clock: no X display with shared memory\n");
        return 1;
    }
    XSetErrorHandler(NoteError);
    XSelectInput(display, window, StructureNotifyMask);
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes)) {
        std::fprintf(stderr, "screen-clock: no window %s\n", argv[1]);
        return 1;
    }
    auto capture = std::make_unique<Capture>(display, window);
    if (!capture->Resize(attributes.width, attributes.height)) {
        std::fprintf(stderr, "screen-clock: cannot share an image with the X server\n");
        return 1;
    }

    constexpr auto watchAfterResize = std::chrono::seconds(1);
    constexpr size_t keptEachResize = 8;
    const size_t screenPixels = static_cast<size_t>(DisplayWidth(display, DefaultScreen(display))) *
                                DisplayHeight(display, DefaultScreen(display));
    Inspector inspector(keptEachResize, screenPixels, folder);
    size_t keptSinceResize = 0;
    long long resizedAt = 0;
    uint64_t lastHash = 0;
    std::vector<uint32_t> previous(screenPixels);
    previous.clear();
    auto due = std::chrono::steady_clock::now();
    while (!stopping) {
        std::this_thread::sleep_until(due);
        bool gone = false;
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == DestroyNotify)
                gone = true;
            else if (event.type == ConfigureNotify &&
                     (event.xconfigure.width != capture->width || event.xconfigure.height != capture->height)) {
                if (!capture->Resize(event.xconfigure.width, event.xconfigure.height)) gone = true;
                resizedAt = WallNanoseconds();
                keptSinceResize = 0;
            }
        }
        if (gone) break;

        const auto started = std::chrono::steady_clock::now();
        const long long late = std::chrono::duration_cast<std::chrono::milliseconds>(started - due).count();
        const long long at = WallNanoseconds();
        if (capture->Take()) {
            const uint64_t hash = capture->Hash();
            std::fprintf(output, "%lld %016llx %dx%d", at, static_cast<unsigned long long>(hash), capture->width,
                         capture->height);
            if (late >= period.count()) std::fprintf(output, " late %lld", late);
            const bool sameSize = previous.size() == static_cast<size_t>(capture->width) * capture->height;
            if (hash != lastHash && sameSize) std::fprintf(output, " moved %s", capture->Moved(previous).c_str());
            std::fputc('\n', output);
            std::fflush(output);
            if (hash != lastHash || !sameSize) {
                capture->CopyInto(previous);
                Kept* picture = nullptr;
                if (resizedAt && at - resizedAt < std::chrono::nanoseconds(watchAfterResize).count() &&
                    keptSinceResize < keptEachResize && (picture = inspector.Take())) {
                    ++keptSinceResize;
                    picture->at = at;
                    picture->width = capture->width;
                    picture->height = capture->height;
                    capture->CopyInto(picture->pixels);
                    inspector.Look(picture);
                }
            }
            lastHash = hash;
        } else {
            // Between a resize and its event, or while the window is unmapped, the X server may refuse.
            std::fprintf(output, "%lld failed\n", at);
        }

        // A late capture does not bunch up the next ones: the schedule moves on from now.
        due += period;
        if (due < started) due = started + period;
    }
    for (const std::string& line : inspector.Finish()) std::fprintf(output, "%s\n", line.c_str());
    std::fclose(output);
    capture.reset();
    XCloseDisplay(display);
    return 0;
}
