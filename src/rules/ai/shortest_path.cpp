#include "rules/ai/shortest_path.h"

#include "rules/ai/geometry.h"

namespace DCAI {

// Breadth first, backwards from the destination, so that each square learns how many shortest ways lead on from it.
SmallList<ShortestPath, 4> GetShortestPath(const Board& board, DCPoint beginning, DCPoint destination) {
    Grid<int> distance;
    Grid<int> ways;
    ways[destination] = 1;
    SmallList<DCPoint, kSquareCount> queue;
    queue.push_back(destination);

    SmallList<ShortestPath, 4> paths;
    for (const DCPoint* head = queue.begin(); head != queue.end(); ++head) {
        const DCPoint square = *head;
        const int step = distance[square] + 1;
        if (!paths.empty() && step > paths.begin()->step) break;
        if (square != destination && isNeighbor(square, beginning)) paths.push_back({square, step, ways[square]});

        for (const DCPoint further : GetEmptyNeighbors(board, square)) {
            if (ways[further] == 0) {
                distance[further] = step;
                queue.push_back(further);
            }
            if (distance[further] == step) ways[further] += ways[square];
        }
    }
    return paths;
}

}  // namespace DCAI
