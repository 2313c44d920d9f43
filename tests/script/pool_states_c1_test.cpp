// States for the group selections of cards whose passcodes begin with 1.
#include "pool_states.h"

namespace {

// Laid as the Deck that a card searches: `count` monsters of the given data, one in `every` of them
// taking the other data instead.
void LayDeck(PoolStage& stage, int count, const PrintedData& most, const PrintedData& few,
             int every) {
  for (int i = 0; i < count; ++i) {
    stage.lay(stage.card.GetControler(), LOCATION_DECK, i % every == every - 1 ? few : most);
  }
}

const PrintedData kDarkFiend = {.type = TYPE_MONSTER | TYPE_EFFECT,
                                .attribute = ATTRIBUTE_DARK,
                                .race = RACE_FIEND,
                                .level = 4};
const PrintedData kLightFairy = {.type = TYPE_MONSTER | TYPE_EFFECT,
                                 .attribute = ATTRIBUTE_LIGHT,
                                 .race = RACE_FAIRY,
                                 .level = 4};

const bool registered = RegisterPoolStates({
    // Tribute Summoned with a DARK Fiend: one LIGHT Fairy and one DARK Fiend from a Deck of forty.
    {.card = 15792576,
     .effect = 2,
     .board = 1,
     .prepare =
         [](PoolStage& stage) {
           stage.effect.SetLabel(2);
           LayDeck(stage, 40, kDarkFiend, kLightFairy, 10);
         }},
});

}  // namespace
