// You can Normal Summon this card without Tributing. If Normal or Special Summoned: send 1 Level 6
// or higher Zombie of another name from your Deck to the Graveyard, then you can add 1 Level 6 or
// higher Zombie from your Graveyard to the hand. If another monster is Special Summoned from a
// Graveyard: Xyz Summon 1 Zombie. Each effect once per turn.
#include "card_script.h"

namespace c29081251 {

constexpr Passcode id = 29081251;

static bool is_big_zombie(Card c) { return c.IsLevelAbove(6) && c.IsRace(RACE_ZOMBIE); }
static bool tgfilter(Card c) { return is_big_zombie(c) && !c.IsCode(id) && c.IsAbleToGrave(); }
static bool thfilter(Card c) { return is_big_zombie(c) && c.IsAbleToHand(); }

static Query sendable(Player tp) { return Own(tp, LOCATION_DECK).Where(tgfilter); }

static bool tgtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(sendable(call.tp));
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.tp, LOCATION_DECK));
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_GRAVE));
  return true;
}

static void tgop(const Call& call) {
  Card sent = step::SelectOne(call.tp, HINTMSG_TOGRAVE, sendable(call.tp));
  if (!sent || !Duel::SendtoGrave(sent, REASON_EFFECT) || !sent.IsLocation(LOCATION_GRAVE)) return;
  Duel::ShuffleDeck(call.tp);
  Query zombies = Own(call.tp, LOCATION_GRAVE).Where(aux::NecroValleyFilter(thfilter));
  if (!Duel::IsExistingMatchingCard(zombies) || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 3))) {
    return;
  }
  Card added = step::SelectOne(call.tp, HINTMSG_ATOHAND, zombies);
  if (!added) return;
  Duel::HintSelection(added);
  Duel::BreakEffect();
  Duel::SendtoHand(added, REASON_EFFECT);
}

static bool xyzcon(const Call& call) {
  return !call.eg.IsContains(call.Handler()) &&
         call.eg.IsExists([](Card c) { return c.IsSummonLocation(LOCATION_GRAVE); });
}

static bool xyzfilter(Card c) { return c.IsRace(RACE_ZOMBIE) && c.IsXyzSummonable(); }

static Query xyz_monsters(Player tp) { return Own(tp, LOCATION_EXTRA).Where(xyzfilter); }

static bool xyztg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(xyz_monsters(call.tp));
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
}

static void xyzop(const Call& call) {
  Card xyz = step::SelectOne(call.tp, HINTMSG_SPSUMMON, xyz_monsters(call.tp));
  if (xyz) Duel::XyzSummon(call.tp, xyz);
}

static void initial_effect(Card c) {
  NoTributeProcedure(c, {}, /*least_level=*/4).SetDescription(aux::Stringid(id, 0)).Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 0})
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  OptionalTrigger(c, LOCATION_MZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY, EFFECT_FLAG2_CHECK_SIMULTANEOUS)
      .SetCountLimit(1, {id, 1})
      .SetCondition(xyzcon)
      .SetTarget(xyztg)
      .SetOperation(xyzop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c29081251
