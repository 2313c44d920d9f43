// When your opponent activates a monster effect, while you control a face-up Krawler monster: that
// effect becomes "your opponent returns 1 face-up monster they control to the hand". You can
// banish this card from your Graveyard, then target 1 face-up Link monster on the field; Special
// Summon 1 Krawler monster from your hand, Deck or Graveyard in face-down Defense Position to your
// zone that Link monster points to. You can use only 1 effect of this card's name per turn.
#include "families/krawler.h"

namespace c27705190 {

constexpr Passcode id = 27705190;

static Query returnable(Player owner) {
  return Own(owner, LOCATION_MZONE).Where([](Card c) { return c.IsFaceup() && c.IsAbleToHand(); });
}

static bool chcon(const Call& call) {
  return call.ep == call.Opponent() && call.re.IsMonsterEffect() &&
         Duel::IsExistingMatchingCard(
             Own(call.tp, LOCATION_MZONE).Where(aux::FaceupFilter(krawler::Is)));
}

static bool chtg(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(returnable(call.rp.Opponent()));
}

// Runs as the changed link's own: its player returns one of their opponent's monsters.
static void repop(const Call& call) {
  Card monster = step::SelectOne(call.tp, HINTMSG_RTOHAND, returnable(call.Opponent()));
  if (!monster) return;
  Duel::HintSelection(monster);
  Duel::SendtoHand(monster, REASON_EFFECT);
}

static void chop(const Call& call) {
  Duel::ChangeTargetCard(call.ev, Group());
  Duel::ChangeChainOperation(call.ev, repop);
}

static Zones linked_zones(Card link, Player tp) { return link.GetLinkedZone(tp) & ZONES_MMZ; }

static Query krawlers(const Call& call, Zones zones) {
  SummonOptions options = krawler::kFacedown;
  options.zones = zones;
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE)
      .Where([summonable = step::Summonable(call, options)](Card c) {
        return krawler::Is(c) && c.IsMonster() && summonable(c);
      });
}

static bool sptg(const Call& call) {
  Query links = Both(LOCATION_MZONE).Where([call](Card c) {
    Zones zones = linked_zones(c, call.tp);
    return c.IsFaceup() && c.IsLinkMonster() && zones != 0 &&
           Duel::IsExistingMatchingCard(krawlers(call, zones));
  });
  if (call.IsProbe()) return step::CanTarget(call, links);
  step::Target(call.tp, HINTMSG_TARGET, links);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE));
  return true;
}

static void spop(const Call& call) {
  Card link = step::RelatedTarget(call);
  if (!link) return;
  Zones zones = linked_zones(link, call.tp);
  SummonOptions options = krawler::kFacedown;
  options.zones = zones;
  Card monster =
      step::SelectOne(call.tp, HINTMSG_SPSUMMON, step::GraveGuarded(call, krawlers(call, zones)));
  if (monster && Duel::SpecialSummon(monster, call.tp, options) > 0) {
    Duel::ConfirmCards(call.Opponent(), monster);
  }
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(chcon)
      .SetTarget(chtg)
      .SetOperation(chop)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfBanish)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_KRAWLER}};
}

}  // namespace c27705190
