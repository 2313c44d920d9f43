// If this card is Normal or Special Summoned: you can banish the top 3 cards of your Deck; this
// card gains 300 ATK for each Metaphys card banished this way. You can use this effect of this
// card's name only once per turn. If this card inflicts battle damage to your opponent: you can
// Special Summon 1 Level 5 or higher Metaphys monster from your Deck, and banish it during the End
// Phase of the next turn. You can use this effect of this card's name only once per turn.
#include "families/metaphys.h"

namespace c19476824 {

constexpr Passcode id = 19476824;

static bool rmtg(const Call& call) {
  Group top = Duel::GetDecktopGroup(call.tp, 3);
  if (call.IsProbe())
    return top.size() == 3 && !top.IsExists([](Card c) { return !c.IsAbleToRemove(); });
  Duel::SetOperationInfo(CATEGORY_REMOVE, {.cards = top, .count = 3});
  return true;
}

static void rmop(const Call& call) {
  Group top = Duel::GetDecktopGroup(call.tp, 3);
  if (top.empty() || Duel::Remove(top, POS_FACEUP, REASON_EFFECT) == 0) return;
  Card c = step::FaceupSelf(call);
  if (!c) return;
  int count = Duel::GetOperatedGroup().Filter(metaphys::Is).size();
  if (count == 0) return;
  step::Give(c, c, EFFECT_UPDATE_ATTACK, 300 * count, RESET_EVENT | RESETS_STANDARD_DISABLE);
}

static bool spcon(const Call& call) { return call.ep == call.Opponent(); }

static Query called(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([summonable = step::Summonable(call)](Card c) {
    return metaphys::Is(c) && c.IsMonster() && c.IsLevelAbove(5) && summonable(c);
  });
}

static bool sptg(const Call& call) { return step::FindToSummon(call, called(call), PLAYER_0); }

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, called(call));
  if (monster && Duel::SpecialSummon(monster, call.tp) > 0) {
    metaphys::MarkAndBanishNextTurn(call.Handler(), call.tp, monster, id);
  }
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE | CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  OptionalTrigger(c, EVENT_BATTLE_DAMAGE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_METAPHYS}};
}

}  // namespace c19476824
