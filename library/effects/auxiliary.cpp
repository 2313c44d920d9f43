/*
 * Supplies the small building blocks that card scripts and step functions plug into effects:
 * filter and callback combinators, ready conditions and values, setup that runs once for a
 * passcode, and a few complete services. The combinators return closures that hold their own
 * copies of what they were given, so they outlive the call that built them. Conditions read the
 * Call they get and the present state of the duel, while the value functions compare players with
 * the effect's handler player. The stat services build on the makers and register what they build
 * before they return.
 */
#include "auxiliary.h"

#include <set>

#include "makers.h"

namespace {

// Texts of the client's own.
constexpr int kHeadsText = 60;
constexpr int kTailsText = 61;
constexpr int kToHandText = 62;
constexpr int kToGraveText = 63;
constexpr int kFirstAttributeText = 80;

struct CheckedModules {
  std::set<Passcode> ids;
};

// Compares with the whole kind, since a kind may span several bits; a plain non-zero test would
// accept a type that shares just one of them.
bool Holds(SummonType type, SummonType kind) { return (type & kind) == kind; }

bool SentItsOpponentToGrave(Card winner) {
  Card loser = winner.GetBattleTarget();
  return loser && loser.IsLocation(LOCATION_GRAVE) && loser.IsMonster();
}

// PLAYER_ALL counts as a declaration for either player. A link that declared nothing of the
// category gives false.
bool Declares(int link, Category category, Player player) {
  std::optional<OperationInfo> info = Duel::GetOperationInfo(link, category);
  return info && (info->player == player || info->player == PLAYER_ALL);
}

}  // namespace

namespace aux {

StringId GetCoinEffectHintString(int coin) {
  return SystemString(coin == COIN_HEADS ? kHeadsText : kTailsText);
}

std::vector<StringId> GetAttributeStrings(Attribute attributes) {
  std::vector<StringId> texts;
  int text = kFirstAttributeText;
  for (std::uint64_t attribute : BitSplit(ATTRIBUTE_ALL)) {
    if (attribute & attributes) texts.push_back(SystemString(text));
    // The text number advances for every bit of ATTRIBUTE_ALL, chosen or not, which keeps texts
    // and bits in step: the third bit alone gives text 82.
    ++text;
  }
  return texts;
}

Filter FaceupFilter(Filter filter) {
  return [filter = std::move(filter)](Card c) { return c.IsFaceup() && filter(c); };
}

Filter NecroValleyFilter(Filter filter) {
  return [filter = std::move(filter)](Card c) {
    return filter(c) && !(c.IsHasEffect(EFFECT_NECRO_VALLEY) && Duel::IsChainDisablable(0));
  };
}

bool ArrivedThisTurn(Card c) { return c.GetTurnID() == Duel::GetTurnCount(); }

Callback TargetBoolFunction(Filter filter) {
  return [filter = std::move(filter)](Effect, Card c) { return filter(c); };
}

Callback HoldsHandlerAsTarget(Filter filter) {
  return [filter = std::move(filter)](Effect e, Card c) {
    return filter(c) && c.GetCardTargetCount() > 0 && c.GetCardTarget().IsContains(e.GetHandler());
  };
}

// The second callback runs only when the first holds, so put the one with a precondition or a side
// effect last. OR likewise skips its second once the first holds.
Callback AND(Callback first, Callback second) {
  return Callback::OfAnyShape(
      [=](std::span<const Argument> in) { return first.Run(in) && second.Run(in); });
}

Callback OR(Callback first, Callback second) {
  return Callback::OfAnyShape(
      [=](std::span<const Argument> in) { return first.Run(in) || second.Run(in); });
}

Callback NOT(Callback test) {
  return Callback::OfAnyShape([=](std::span<const Argument> in) { return !test.Run(in); });
}

std::vector<std::uint64_t> BitSplit(std::uint64_t bits) {
  std::vector<std::uint64_t> single;
  // bits & -bits isolates the lowest set bit and bits & (bits - 1) clears it, so 10 gives 2 and
  // then 8. Zero gives an empty list.
  for (; bits != 0; bits &= bits - 1) single.push_back(bits & -bits);
  return single;
}

bool StatChangeDamageStepCondition() {
  return !Duel::IsPhase(PHASE_DAMAGE) || !Duel::IsDamageCalculated();
}

bool bdcon(const Call& call) { return call.Handler().IsRelateToBattle(); }

bool bdocon(const Call& call) { return bdcon(call) && call.Handler().IsStatus(STATUS_OPPO_BATTLE); }

bool bdgcon(const Call& call) { return bdcon(call) && SentItsOpponentToGrave(call.Handler()); }

bool bdogcon(const Call& call) { return bdocon(call) && SentItsOpponentToGrave(call.Handler()); }

bool SentToGraveByBattle(const Call& call) {
  return call.Handler().IsLocation(LOCATION_GRAVE) && call.Handler().IsReason(REASON_BATTLE);
}

bool dogcon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousControler(call.tp) && c.IsReason(REASON_DESTROY) && call.rp == call.Opponent();
}

bool exccon(const Call& call) {
  Card c = call.Handler();
  // A card that arrived in this turn still passes when it came with REASON_RETURN.
  return c.GetTurnID() != Duel::GetTurnCount() || c.IsReason(REASON_RETURN);
}

// EFFECT_NO_EFFECT_DAMAGE rules out everything first. After that a declared damage counts unless
// it would be reversed, and a declared recovery counts when it would be turned into damage.
// call.ev is the link that is asked about.
bool damcon1(const Call& call) {
  auto under = [&call](EffectCode code) { return Duel::IsPlayerAffectedByEffect(call.tp, code); };
  if (under(EFFECT_NO_EFFECT_DAMAGE)) return false;
  return (Declares(call.ev, CATEGORY_DAMAGE, call.tp) && !under(EFFECT_REVERSE_DAMAGE)) ||
         (Declares(call.ev, CATEGORY_RECOVER, call.tp) && under(EFFECT_REVERSE_RECOVER));
}

// The early return keeps a single flag per card. RESET_TURN_SET is taken out of the standard
// resets, so turning the card face-down does not clear the flag, and RESET_CHAIN ends it with the
// chain.
void chainreg(const Call& call) {
  if (call.Handler().HasFlagEffect(1)) return;
  call.Handler().RegisterFlagEffect(
      1, RESET_EVENT | (RESETS_STANDARD & ~RESET_TURN_SET) | RESET_CHAIN);
}

bool imval1(Effect e, Card attacker) { return !attacker.IsImmuneToEffect(e); }

bool imval2(Effect e, Card attacker) {
  return !attacker.IsControler(e.GetHandlerPlayer()) && imval1(e, attacker);
}

bool tgoval(Effect e, Effect, Player player) { return player != e.GetHandlerPlayer(); }

// Stricter than tgoval for a value that is neither player: that one accepts it, this one does not.
bool indoval(Effect e, Effect, Player player) { return player == e.GetHandlerPlayer().Opponent(); }

Callback ChangeBattleDamage(Side player, int value) {
  return [=](Effect e, Player damaged) {
    bool own = damaged == e.GetHandlerPlayer();
    // For Side::You the value goes to damage of the handler's player, and for Side::Opponent both
    // comparisons are false for the other player, so they match again. An uncovered player gets -1
    // instead of the value.
    return player == Side::Both || own == (player == Side::You) ? value : -1;
  };
}

bool fuslimit(Effect, Effect, Player, SummonType type) { return Holds(type, SUMMON_TYPE_FUSION); }
bool ritlimit(Effect, Effect, Player, SummonType type) { return Holds(type, SUMMON_TYPE_RITUAL); }
bool synlimit(Effect, Effect, Player, SummonType type) { return Holds(type, SUMMON_TYPE_SYNCHRO); }
bool penlimit(Effect, Effect, Player, SummonType type) { return Holds(type, SUMMON_TYPE_PENDULUM); }
bool lnklimit(Effect, Effect, Player, SummonType type) { return Holds(type, SUMMON_TYPE_LINK); }

void GlobalCheck(Passcode id, const std::function<void()>& setup) {
  // insert reports true only when the passcode was not there yet. The id goes in before setup
  // runs, so a nested call for the same id does nothing.
  if (Duel::State<CheckedModules>().ids.insert(id).second) setup();
}

void AddValuesReset(std::function<void()> reset) {
  Effect::GlobalEffect()
      .SetType(EFFECT_TYPE_FIELD | EFFECT_TYPE_CONTINUOUS)
      .SetCode(EVENT_TURN_END)
      .SetOperation(std::move(reset))
      .RegisterFor(PLAYER_0);
}

void AddStatChange(Card c, Location range, Side players, Filter covered, Callback attack,
                   Callback defense) {
  MonstersEffect(c, range, EFFECT_UPDATE_ATTACK, players, covered).SetValue(attack).Register();
  MonstersEffect(c, range, EFFECT_UPDATE_DEFENSE, players, covered).SetValue(defense).Register();
}

void AddEquipStatChange(Card c, Callback attack, Callback defense) {
  EquipEffect(c, EFFECT_UPDATE_ATTACK).SetValue(attack).Register();
  EquipEffect(c, EFFECT_UPDATE_DEFENSE).SetValue(defense).Register();
}

// The effect gets no code, so it shows a text and enforces nothing; the rule itself needs its own
// effect with a matching reset.
Effect RegisterClientHint(Card source, Player player, StringId text, const ClientHint& hint) {
  return Effect::CreateEffect(source)
      .SetDescription(text)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET | EFFECT_FLAG_CLIENT_HINT | hint.property)
      .SetTargetRange(hint.players)
      .SetReset(hint.reset, hint.reset_count)
      .RegisterFor(player);
}

bool ToHandOrElse(const Group& cards, Player player, const Alternative& alternative) {
  if (cards.empty()) return false;
  // The Graveyard test stands in only when neither a test nor an action was given. An action
  // without a test passes the empty filter on.
  Filter possible = alternative.possible || alternative.action ? alternative.possible
                                                               : Filter(&Card::IsAbleToGrave);
  StringId text = alternative.description ? alternative.description : SystemString(kToGraveText);
  // Each option is open only if all of the cards can take it, as the required count is the size of
  // the group. The result numbers the options from 1.
  int choice = Duel::SelectEffect(
      player, {{cards.IsExists(&Card::IsAbleToHand, cards.size()), SystemString(kToHandText)},
               {cards.IsExists(possible, cards.size()), text}});
  if (choice == 1) {
    int moved = Duel::SendtoHand(cards, REASON_EFFECT);
    Duel::ConfirmCards(player.Opponent(), cards);
    return moved > 0;
  }
  if (choice == 2 && !alternative.action) Duel::SendtoGrave(cards, REASON_EFFECT);
  if (choice == 2 && alternative.action) {
    for (Card card : cards) alternative.action(card);
  }
  // False covers the alternative as well as no choice, so a caller cannot tell those two apart.
  return false;
}

}  // namespace aux
