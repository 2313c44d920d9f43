// 2+ Effect Monsters. You cannot use the Extra Monster Zones that this card points to. While this
// card is in the Extra Monster Zone, if a monster is Special Summoned to a zone that a Link Monster
// points to, except this card: apply 1 of these, each only once per turn: shuffle all other
// monsters on the field into the Deck; shuffle all Spells and Traps on the field into the Deck; or
// look at your opponent's Extra Deck and banish 1 card from it.
#include "families/topologic.h"

namespace c30064423 {

constexpr Passcode id = 30064423;
constexpr int kMonsters = 1, kSpellsTraps = 2, kExtraDeck = 3;

static Zones open_zones(Effect e) { return ~(e.GetHandler().GetLinkedZone() & ZONES_EMZ); }

static Passcode flag_of(int option) { return id + (option - 1); }

static Group monsters(const Call& call, bool exclude_self) {
  Group cards =
      Duel::GetFieldGroup(call.tp, LOCATION_MZONE, LOCATION_MZONE).Filter(&Card::IsAbleToDeck);
  return exclude_self ? cards.RemoveCard(call.Handler()) : cards;
}

static Group spells_traps(const Call& call) {
  return Duel::GetFieldGroup(call.tp, LOCATION_ONFIELD, LOCATION_ONFIELD).Filter([](Card c) {
    return c.IsSpellTrap() && c.IsAbleToDeck();
  });
}

static Group extra_deck(const Call& call) {
  return Duel::GetFieldGroup(call.Opponent(), LOCATION_EXTRA).Filter([tp = call.tp](Card c) {
    return c.IsAbleToRemove(tp);
  });
}

static bool open(const Call& call, int option) {
  return !Duel::HasFlagEffect(call.tp, flag_of(option));
}

static bool applytg(const Call& call) {
  bool by_monsters = open(call, kMonsters) && !monsters(call, true).empty();
  bool by_spells = open(call, kSpellsTraps) && !spells_traps(call).empty();
  bool by_extra = open(call, kExtraDeck) && !extra_deck(call).empty();
  if (call.IsProbe()) return by_monsters || by_spells || by_extra;
  if (open(call, kMonsters)) {
    Duel::SetPossibleOperationInfo(CATEGORY_TODECK, TheCards(monsters(call, true), call.tp));
  }
  if (open(call, kSpellsTraps)) {
    Duel::SetPossibleOperationInfo(CATEGORY_TODECK, TheCards(spells_traps(call), call.tp));
  }
  if (open(call, kExtraDeck)) {
    Duel::SetPossibleOperationInfo(CATEGORY_REMOVE, TheCards(extra_deck(call), call.tp));
  }
  return true;
}

static void applyop(const Call& call) {
  Group field = monsters(call, static_cast<bool>(step::RelatedSelf(call)));
  Group rows = spells_traps(call);
  Group extra = extra_deck(call);
  bool by_monsters = open(call, kMonsters) && !field.empty();
  bool by_spells = open(call, kSpellsTraps) && !rows.empty();
  bool by_extra = open(call, kExtraDeck) && !extra.empty();
  if (!by_monsters && !by_spells && !by_extra) return;
  int option = Duel::SelectEffect(call.tp, {{by_monsters, aux::Stringid(id, 1)},
                                            {by_spells, aux::Stringid(id, 2)},
                                            {by_extra, aux::Stringid(id, 3)}});
  if (option == 0) return;
  Duel::RegisterFlagEffect(call.tp, flag_of(option), RESET_PHASE | PHASE_END);
  if (option == kMonsters) {
    Duel::SendtoDeck(field, SEQ_DECKSHUFFLE, REASON_EFFECT);
  } else if (option == kSpellsTraps) {
    Duel::SendtoDeck(rows, SEQ_DECKSHUFFLE, REASON_EFFECT);
  } else {
    Player opponent = call.Opponent();
    Duel::ConfirmCards(call.tp, Duel::GetFieldGroup(opponent, LOCATION_EXTRA));
    Card banished = step::SelectOne(call.tp, HINTMSG_REMOVE, extra);
    if (banished) Duel::Remove(banished, POS_FACEUP, REASON_EFFECT);
    Duel::ShuffleExtra(opponent);
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfType(TYPE_EFFECT), .min = 2});

  PlayerEffect(c, LOCATION_MZONE, EFFECT_FORCE_MZONE, Side::You)
      .AddProperty(EFFECT_FLAG_UNCOPYABLE | EFFECT_FLAG_CANNOT_DISABLE)
      .SetValue(open_zones)
      .Register();

  ForcedTrigger(c, LOCATION_EMZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK | CATEGORY_REMOVE)
      .SetCondition([](const Call& call) {
        if (call.eg.IsContains(call.Handler())) return false;
        Group summoned = call.eg;
        return Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where(&Card::IsLinkMonster))
            .IsExists([summoned](Card link) { return aux::zptgroupcon(summoned, {}, link); });
      })
      .SetTarget(applytg)
      .SetOperation(applyop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c30064423
