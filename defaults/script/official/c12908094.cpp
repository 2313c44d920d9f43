// You can Special Summon this card and 1 Zubaba, Gagaga, Gogogo or Dododo monster from your hand or
// Graveyard, other than a card of this name; each counts as the other's Level for an Xyz Summon,
// and you can at once Xyz Summon with exactly those 2 monsters 1 Zubaba, Gagaga, Gogogo, Dododo,
// Djinn, Heroic Champion, Number, ZW or ZS Xyz monster. Once per turn by name.
#include "families/gagaga.h"

namespace c12908094 {

constexpr Passcode id = 12908094;
constexpr Archetype kXyzSeries[] = {SET_ZUBABA, SET_GAGAGA, SET_GOGOGO,
                                    SET_DODODO, SET_DJINN,  SET_HEROIC_CHAMPION,
                                    SET_NUMBER, SET_ZW,     SET_ZS};

// Lets `monster` count as Level `level` when it is used as Xyz Material.
static Effect samexyzlevel(Card owner, Card monster, int level) {
  Effect e =
      SingleEffect(owner, EFFECT_XYZ_LEVEL).SetValue(level).SetReset(RESET_EVENT | RESETS_STANDARD);
  monster.RegisterEffect(e, /*forced=*/true);
  return e;
}

static Query candidates(Player tp, const Group& pair) {
  return Own(tp, LOCATION_EXTRA).Where([pair](Card x) {
    return x.IsSetCard(kXyzSeries) && x.IsXyzMonster() &&
           x.IsXyzSummonable({.pool = pair, .min = 2, .max = 2});
  });
}

static Query partners(const Call& call) {
  Card m = call.Handler();
  Player tp = call.tp;
  return Own(tp, LOCATION_HAND | LOCATION_GRAVE).Except(m).Where([e = call.e, tp, m](Card p) {
    if (p.IsCode(id) || !gagaga::IsKin(p) || !p.IsCanBeSpecialSummoned(e, tp)) return false;
    int own = m.GetLevel(), theirs = p.GetLevel();
    Effect as_this = samexyzlevel(p, p, own);
    Effect as_partner = samexyzlevel(p, m, theirs);
    bool found = Duel::IsExistingMatchingCard(candidates(tp, Group::FromCards({m, p})));
    as_this.Reset();
    as_partner.Reset();
    return found;
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetMZoneCount(call.tp) >= 2 && !step::IsOneAtATime(call.tp) &&
           call.Handler().IsCanBeSpecialSummoned(call.e, call.tp) &&
           Duel::IsExistingMatchingCard(partners(call));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(3, call.tp, LOCATION_HAND | LOCATION_GRAVE | LOCATION_EXTRA));
  return true;
}

static void operation(const Call& call) {
  if (step::IsOneAtATime(call.tp)) return;
  Card c = step::RelatedSelf(call);
  if (!c || Duel::GetMZoneCount(call.tp) < 2) return;
  Card partner =
      step::SelectOne(call.tp, HINTMSG_SPSUMMON, step::GraveGuarded(call, partners(call)));
  if (!partner) return;
  Group pair = Group::FromCards({c, partner});
  if (Duel::SpecialSummon(pair, call.tp) != 2) return;
  int own = c.GetLevel(), theirs = partner.GetLevel();
  Effect as_partner = samexyzlevel(c, c, theirs);
  Effect as_this = samexyzlevel(c, partner, own);
  Card xyz = step::SelectOne(call.tp, HINTMSG_SPSUMMON, candidates(call.tp, pair));
  if (xyz) {
    Duel::XyzSummon(call.tp, xyz, {.required = pair, .min = 2, .max = 2});
  } else {
    as_partner.Reset();
    as_this.Reset();
  }
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_ZUBABA, SET_GAGAGA, SET_GOGOGO, SET_DODODO, SET_DJINN,
                            SET_HEROIC_CHAMPION, SET_NUMBER, SET_ZW, SET_ZS}};
}

}  // namespace c12908094
