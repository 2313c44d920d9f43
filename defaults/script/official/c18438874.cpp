// Activate only while you control a face-up Fiend monster, by the number of monsters in your
// opponent's Graveyard: 1 or more, draw 1 card; 4 or more, add 1 HERO monster or CARD_DARK_FUSION
// from your Deck to your hand; 10 or more, add 1 Fusion Spell from your Deck to your hand. You can
// only activate 1 card of this name per turn.
#include "families/hero.h"

namespace c18438874 {

constexpr Passcode id = 18438874;

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
           return c.IsFaceup() && c.IsRace(RACE_FIEND);
         })) &&
         Duel::GetMatchingGroupCount(Opposing(call.tp, LOCATION_GRAVE).Where(&Card::IsMonster)) >=
             call.e.GetLabel();
}

static bool is_hero_or_dark_fusion(Card c) {
  return (c.IsMonster() && c.IsSetCard(SET_HERO)) || c.IsCode(CARD_DARK_FUSION);
}

static bool is_fusion_spell(Card c) { return c.IsSpell() && c.IsSetCard(SET_FUSION); }

static Effect activation(Card c, int description, int graveyard) {
  return Activation(c)
      .SetDescription(aux::Stringid(id, description))
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetLabel(graveyard)
      .SetCondition(condition)
      .SetCost(Cost::HintSelectedEffect);
}

static void initial_effect(Card c) {
  activation(c, 0, 1).Does(action::Draw(1)).Register();
  activation(c, 1, 4)
      .Does(action::Search(Yours(LOCATION_DECK, is_hero_or_dark_fusion),
                           action::Chosen::kForNoPlayer))
      .Register();
  activation(c, 2, 10)
      .Does(action::Search(Yours(LOCATION_DECK, is_fusion_spell), action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_DARK_FUSION},
          .listed_series = {SET_HERO, SET_FUSION}};
}

}  // namespace c18438874
