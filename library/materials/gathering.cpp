#include "gathering.h"

#include <algorithm>
#include <bit>

#include "callbacks_run.h"
#include "makers.h"
#include "thread_end.h"

namespace gathering {
namespace {

SummonType SummonTypeOf(Reason kind) {
  if (kind == REASON_SYNCHRO) return SUMMON_TYPE_SYNCHRO;
  return kind == REASON_XYZ ? SUMMON_TYPE_XYZ : SUMMON_TYPE_LINK;
}

SummonType MaterialKindOf(Reason kind) {
  if (kind == REASON_SYNCHRO) return MATERIAL_SYNCHRO;
  return kind == REASON_XYZ ? MATERIAL_XYZ : MATERIAL_LINK;
}

void NoteForcingNothing(Player player);

// The check of a rule narrowed by the options, which holds a selection also to them and to the
// need for a zone. The narrowed rule calls it where it lies, so it must outlive that rule.
struct NarrowedCheck {
  const Attempt* attempt = nullptr;
  int min = 0;
  GroupCheck check;  // the rule's own

  Verdict operator()(const Group& materials) const {
    const AsMaterial& as = attempt->as;
    Verdict verdict = check(materials);
    verdict.ok = verdict.ok && materials.size() >= min &&
                 (!attempt->options.check || attempt->options.check(materials)) &&
                 material::LeavesZone(materials, as.summoned, as.player);
    return verdict;
  }
};

// Narrows the rule in place; false when no selection could satisfy both the rule and the options.
bool Narrow(const Attempt& attempt, const Group& pool, Pick& rule, NarrowedCheck& narrowed) {
  const AsMaterial& as = attempt.as;
  rule.min = std::max({rule.min, attempt.options.min, 1});
  rule.max = std::min(rule.max, attempt.options.max);
  if (rule.min > rule.max || rule.min > pool.size()) return false;
  const std::uint64_t asked = Duel::GetCallbacksRun().count;
  bool found = false;
  rule.required = material::MustBeMaterial(as.player, attempt.kind, as.summoned, found)
                      .Merge(attempt.options.required);
  if (!found && Duel::GetCallbacksRun().count == asked) NoteForcingNothing(as.player);
  if (!pool.Includes(rule.required)) return false;

  narrowed = {&attempt, rule.min, std::move(rule.check)};
  rule.check = [&narrowed](const Group& materials) { return narrowed(materials); };
  return true;
}

// The options that an effect gave the summon, read where they lie.
const MaterialOptions* GivenOptions(const std::any& extra) {
  return extra.has_value() ? std::any_cast<MaterialOptions>(&extra) : nullptr;
}

}  // namespace

AsMaterial As(Card summoned, Reason kind, Player player) {
  if (!player.IsReal() && summoned) player = summoned.GetControler();
  return {summoned, SummonTypeOf(kind) | MaterialKindOf(kind), player};
}

namespace {

Group FieldGroup(Player player, Location own, Location opposing, bool face_up_only) {
  Group cards = Duel::GetFieldGroup(player, own, opposing);
  if (!face_up_only) return cards;
  std::vector<Card> face_up;
  face_up.reserve(cards.size());
  for (Card card : cards) {
    if (card.IsFaceup()) face_up.push_back(card);
  }
  return Group(std::move(face_up));
}

// What the procedures share for one player, each list found by the first that needs it.
struct PlayerLists {
  std::optional<CardList> monsters;  // the player's face-up monsters
  std::optional<CardList> opposing;  // the opponent's face-up monsters
  std::optional<CardList> hand;
  std::optional<CardList> spells;  // the player's Spell & Trap Zones
  bool forcing_nothing = false;    // no effect forces a material on the player
};

struct SharedLists {
  Duel::ListingMark mark;
  PlayerLists of[2];
};

// What the procedures asked in this listing share; null when they share nothing.
SharedLists* ListsOfThisListing() {
  const Duel::ListingMark mark = Duel::GetListingMark();
  if (!mark) return nullptr;
  SharedLists& lists = Duel::State<SharedLists>();
  if (lists.mark != mark) {
    lists.mark = mark;
    for (PlayerLists& player : lists.of) player = {};
  }
  return &lists;
}

// The slot that keeps what is found in those places, if they are shared; null if not.
std::optional<CardList>* SlotFor(PlayerLists& lists, Location own, Location opposing,
                                 bool face_up_only) {
  if (face_up_only) {
    if (own == LOCATION_MZONE && opposing == LOCATION_NONE) return &lists.monsters;
    if (own == LOCATION_NONE && opposing == LOCATION_MZONE) return &lists.opposing;
  } else if (opposing == LOCATION_NONE) {
    if (own == LOCATION_HAND) return &lists.hand;
    if (own == LOCATION_SZONE) return &lists.spells;
  }
  return nullptr;
}

// The list kept in the slot, found now if none of the procedures has asked for it. Each slot is of
// one player's places, which are looked at where they lie.
const CardList& Listed(std::optional<CardList>& slot, Player player, Location own,
                       Location opposing, bool face_up_only) {
  if (!slot) {
    slot.emplace(Group(own != LOCATION_NONE
                           ? Duel::GetListedCards(player, own, face_up_only)
                           : Duel::GetListedCards(player.Opponent(), opposing, face_up_only)));
  }
  return *slot;
}

// The player's shared lists in this listing; null when they share nothing.
PlayerLists* ListsOf(Player player) {
  if (!player.IsReal()) return nullptr;
  SharedLists* lists = ListsOfThisListing();
  return lists ? &lists->of[player.Index()] : nullptr;
}

CardList Found(Player player, Location own, Location opposing, bool face_up_only) {
  if (PlayerLists* lists = ListsOf(player)) {
    if (std::optional<CardList>* slot = SlotFor(*lists, own, opposing, face_up_only)) {
      return Listed(*slot, player, own, opposing, face_up_only);
    }
  }
  return CardList(FieldGroup(player, own, opposing, face_up_only));
}

void NoteForcingNothing(Player player) {
  if (PlayerLists* lists = ListsOf(player)) lists->forcing_nothing = true;
}

}  // namespace

Group CardsIn(Player player, Location own, Location opposing, bool face_up_only) {
  return Group(Found(player, own, opposing, face_up_only).cards());
}

CardList ListIn(Player player, Location own, Location opposing, bool face_up_only) {
  return Found(player, own, opposing, face_up_only);
}

bool KnownToForceNothing(Player player) {
  const PlayerLists* lists = ListsOf(player);
  return lists && lists->forcing_nothing;
}

FaceUpMonsters MonstersOnField(Player player) {
  if (PlayerLists* lists = ListsOf(player)) {
    return {Listed(lists->monsters, player, LOCATION_MZONE, LOCATION_NONE, true),
            Listed(lists->opposing, player, LOCATION_NONE, LOCATION_MZONE, true),
            lists->forcing_nothing};
  }
  return {CardList(FieldGroup(player, LOCATION_MZONE, LOCATION_NONE, true)),
          CardList(FieldGroup(player, LOCATION_NONE, LOCATION_MZONE, true)), false};
}

Group Attempt::Candidates() const {
  // The player's face-up monsters, of which only the summoned monster may have to be taken out.
  if (!options.pool && options.required.empty()) {
    return CardsIn(as.player, LOCATION_MZONE, LOCATION_NONE, true).RemoveCard(as.summoned);
  }
  Group cards =
      options.pool ? options.pool->Clone() : Duel::GetFieldGroup(as.player, LOCATION_MZONE);
  return cards.Merge(options.required).RemoveCard(as.summoned).Remove([](Card c) {
    return c.IsOnField() && c.IsFacedown();
  });
}

bool Attempt::CanGather(const Group& pool, Pick rule, bool no_selection_passes) const {
  NarrowedCheck narrowed;
  return Narrow(*this, pool, rule, narrowed) && !no_selection_passes &&
         aux::CanSelectGroup(pool, rule);
}

Group Attempt::Gather(const Group& pool, Pick rule) const {
  NarrowedCheck narrowed;
  if (!Narrow(*this, pool, rule, narrowed)) return {};
  rule.cancelable = Duel::IsSummonCancelable();
  return aux::SelectUnselectGroup(as.player, pool, rule);
}

Effect AddProcedure(Card c, Reason kind, const Steps& steps) {
  // A Pendulum Monster that lies face-up in the Extra Deck can only be Pendulum Summoned.
  auto condition = [kind, is_possible = steps.is_possible](Effect e, Card monster,
                                                           const std::any& extra) {
    if (monster.IsFaceup() && monster.IsType(TYPE_PENDULUM)) return false;
    if (const MaterialOptions* options = GivenOptions(extra)) {
      return is_possible({e, As(monster, kind), kind, *options});
    }
    // No options: those of each thread, made once, which nothing changes.
    static constinit thread_local ThreadOwned<const MaterialOptions> kNone;
    return is_possible({e, As(monster, kind), kind, *kNone.Get()});
  };
  auto target = [kind, choose = steps.choose](const Call& call) {
    Group materials =
        choose({call.e, As(call.c, kind, call.tp), kind, MaterialOptionsIn(call.extra)});
    call.e.SetLabelObject(materials);
    return !materials.empty();
  };
  auto operation = [kind, use = steps.use](const Call& call) {
    Group materials = call.e.GetLabelObject<Group>();
    call.c.SetMaterial(materials);
    if (use) {
      use(call.c, materials);
    } else {
      Duel::SendtoGrave(materials, REASON_MATERIAL | kind);
    }
  };
  return SummonProcedure(c, LOCATION_EXTRA)
      .AddProperty(EFFECT_FLAG_IGNORE_IMMUNE | EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .SetValue(SummonTypeOf(kind))
      .Register();
}

bool Permits(Card card, EffectCode code, const AsMaterial& as) {
  bool found = false;
  return Permits(card, code, as, found);
}

bool Permits(Card card, EffectCode code, const AsMaterial& as, bool& found) {
  for (Effect effect : card.GetCardEffect(code)) {
    found = true;
    Callback value = effect.GetValue();
    if (!value || value(effect, as.summoned, as.player)) return true;
  }
  return false;
}

std::uint64_t Totals::Plus(int amount) const {
  return amount > 0 && amount < kLimit ? bits_ << amount : 0;
}

void Totals::Add(int value, int other_value) { bits_ = Plus(value) | Plus(other_value); }

void Totals::AddOrLeaveOut(int value, int other_value) { bits_ |= Plus(value) | Plus(other_value); }

bool Totals::HasBelow(int total) const { return bits_ != 0 && std::countr_zero(bits_) < total; }

}  // namespace gathering
