#include <gmock/gmock.h>

#include <algorithm>
#include <random>
#include <tuple>

#include "platform/render/draw_list.h"

namespace {

// Thousands of pictures over a few layers, with orders of every size and many alike, as a crowded board queues them.
TEST(DrawList, GoesBackToFrontByLayerThenOrderThenArrival) {
    Display display{.size = {128, 128}};
    Camera camera{display};
    DrawList list;
    list.Begin(camera);
    std::mt19937 dice(7);
    const int orders[] = {0, 1, -1, 255, 256, -256, 70'000, -70'000, 1 << 30, -(1 << 30)};
    std::vector<std::tuple<int, int, size_t>> expected;  // layer, order, arrival
    for (size_t i = 0; i < 5'000; ++i) {
        const int layerIndex = static_cast<int>(dice() % 4);
        const Layer layer = layerIndex == 3 ? kInterfaceLayer : Layer(layerIndex);
        const int order = dice() % 3 == 0 ? static_cast<int>(dice() % 21) - 10 : orders[dice() % std::size(orders)];
        list.AddFill({layer, order}, {}, {{-1, -1}, {1, 1}}, kWhite);
        expected.emplace_back(static_cast<int>(layer), order, i);
    }
    std::ranges::sort(expected);

    // The batcher may walk the list more than once.
    for (int walk = 0; walk < 2; ++walk) {
        std::vector<size_t> arrivals;
        list.ForEachBackToFront([&](const DrawList::Item& item) { arrivals.push_back(&item - list.Items().data()); });
        ASSERT_EQ(arrivals.size(), expected.size());
        for (size_t i = 0; i < arrivals.size(); ++i) ASSERT_EQ(arrivals[i], std::get<2>(expected[i])) << "at " << i;
    }
}

}  // namespace
