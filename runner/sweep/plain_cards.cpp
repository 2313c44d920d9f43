/*
 * Makes up printed card data at random, but leaning toward a theme. The constructor draws the
 * theme once, partly from the subject's own printed values; after that, the properties of a new
 * card roll one by one for whether to copy it. For picks a kind that suits a place and hands on to
 * the monster or Spell and Trap makers, which build on Blank, where a card gets its code and
 * archetypes. The dice are shared with the caller, so adding or reordering a draw changes what
 * comes after it.
 */
#include "plain_cards.h"

namespace runner {
namespace {

constexpr Passcode kFirstMadeUpCode = 1'000'000'001;  // longer than any real one

constexpr LinkMarker kAllMarkers = LINK_MARKER_BOTTOM_LEFT | LINK_MARKER_BOTTOM |
                                   LINK_MARKER_BOTTOM_RIGHT | LINK_MARKER_LEFT | LINK_MARKER_RIGHT |
                                   LINK_MARKER_TOP_LEFT | LINK_MARKER_TOP | LINK_MARKER_TOP_RIGHT;

// A repeated entry is a weight: a plain Spell or a plain Trap fills 2 of the 11 entries, each
// other kind 1.
constexpr CardType kSpellAndTrapTypes[] = {
    TYPE_SPELL,
    TYPE_SPELL,
    TYPE_SPELL | TYPE_QUICKPLAY,
    TYPE_SPELL | TYPE_CONTINUOUS,
    TYPE_SPELL | TYPE_EQUIP,
    TYPE_SPELL | TYPE_FIELD,
    TYPE_SPELL | TYPE_RITUAL,
    TYPE_TRAP,
    TYPE_TRAP,
    TYPE_TRAP | TYPE_CONTINUOUS,
    TYPE_TRAP | TYPE_COUNTER,
};

constexpr int kLevels[] = {1, 1, 2, 2, 3, 3, 3, 4, 4, 4,  4,  4,
                           5, 5, 6, 6, 7, 7, 8, 8, 9, 10, 11, 12};

}  // namespace

PlainCards::PlainCards(const Subject& subject, Dice& dice)
    : subject_(subject), dice_(dice), next_code_(kFirstMadeUpCode) {
  const PrintedData& own = subject.printed;
  // Must be set before the theme's type is drawn, because AnyMainDeckKind may already roll against
  // it through FollowsTheme.
  loyalty_ = dice.OneOf({15, 40, 60, 85});
  kinship_ = dice.OneOf({30, 60, 95});
  theme_.type = AnyMainDeckKind();
  theme_.race = own.race && dice.Percent(55) ? own.race : dice.BitOf(RACE_ALL);
  theme_.attribute = own.attribute && dice.Percent(50) ? own.attribute : dice.BitOf(ATTRIBUTE_ALL);
  theme_.level = own.level && dice.Percent(40) ? own.level : dice.OneOf(kLevels);
  theme_.attack = dice.Percent(25) ? std::max(own.attack, 0) : AnyStatistic();
  theme_.defense = dice.Percent(25) ? std::max(own.defense, 0) : AnyStatistic();
  extra_deck_theme_ = dice.BitOf(TYPE_EXTRA);
}

PrintedData PlainCards::Monster() {
  return Monster(FollowsTheme() && dice_.Percent(50) ? theme_.type : AnyMainDeckKind());
}

PrintedData PlainCards::Monster(CardType kind) {
  PrintedData card = Blank(TYPE_MONSTER | kind);
  card.race = FollowsTheme() ? theme_.race : dice_.BitOf(RACE_ALL);
  card.attribute = FollowsTheme() ? theme_.attribute : dice_.BitOf(ATTRIBUTE_ALL);
  // Two rolls must succeed: with a loyalty of 60 the theme's level is copied in 42% of cards. The
  // others draw from kLevels and can still match it by chance.
  card.level = FollowsTheme() && dice_.Percent(70) ? theme_.level : dice_.OneOf(kLevels);
  card.attack = FollowsTheme() && dice_.Percent(40) ? theme_.attack : AnyStatistic();
  card.defense = FollowsTheme() && dice_.Percent(40) ? theme_.defense : AnyStatistic();
  if (kind & TYPE_PENDULUM) card.lscale = card.rscale = dice_.Between(0, 12);
  if (kind & TYPE_LINK) {
    // A Link monster's rating replaces the level drawn above. Each pass masks out the markers the
    // card already has, so a rating of 3 gives three different ones, and the highest rating, 5,
    // cannot use up the eight.
    card.level = dice_.OneOf({1, 2, 2, 3, 3, 4, 5});
    card.defense = 0;
    for (int i = 0; i < card.level; ++i) card.markers |= dice_.BitOf(kAllMarkers & ~card.markers);
  }
  return card;
}

PrintedData PlainCards::ExtraDeckMonster() {
  CardType kind = FollowsTheme() ? extra_deck_theme_ : dice_.BitOf(TYPE_EXTRA);
  if (!(kind & TYPE_LINK) && dice_.Percent(8)) kind |= TYPE_PENDULUM;
  if ((kind & TYPE_SYNCHRO) && dice_.Percent(20)) kind |= TYPE_TUNER;
  return Monster(dice_.Percent(90) ? kind | TYPE_EFFECT : kind);
}

PrintedData PlainCards::SpellOrTrap() { return SpellOrTrap(dice_.OneOf(kSpellAndTrapTypes)); }

PrintedData PlainCards::SpellOrTrap(CardType type) {
  PrintedData card = Blank(type);
  // Some Continuous Traps print what they are as monsters.
  if (type == (TYPE_TRAP | TYPE_CONTINUOUS) && dice_.Percent(30)) {
    // The borrowed monster uses up a code that no card will carry, so codes can skip a number. The
    // card itself stays a Trap.
    const PrintedData monster = Monster(TYPE_EFFECT);
    card.race = monster.race;
    card.attribute = monster.attribute;
    card.level = monster.level;
    card.attack = monster.attack;
    card.defense = monster.defense;
  }
  return card;
}

PrintedData PlainCards::For(Location place) {
  if (place == LOCATION_PZONE) return Monster(TYPE_EFFECT | TYPE_PENDULUM);
  if (place == LOCATION_FZONE) return SpellOrTrap(TYPE_SPELL | TYPE_FIELD);
  // Both kinds of Monster Zone become plain LOCATION_MZONE, because the tests at the end compare
  // for equality.
  if (place & (LOCATION_MMZONE | LOCATION_EMZONE)) place = LOCATION_MZONE;
  if (place & (LOCATION_SZONE | LOCATION_STZONE)) {
    return dice_.Percent(15) ? Monster(TYPE_EFFECT | TYPE_PENDULUM) : SpellOrTrap();
  }
  if (place == LOCATION_EXTRA) {
    return dice_.Percent(12) ? Monster(TYPE_EFFECT | TYPE_PENDULUM) : ExtraDeckMonster();
  }
  // The hand and the Deck are not in LOCATION_PUBLIC, which keeps Extra Deck monsters out of them.
  if ((place & LOCATION_PUBLIC) && dice_.Percent(25)) return ExtraDeckMonster();
  // An Extra Deck monster becomes a material when another Xyz monster is summoned on top of it.
  if (place == LOCATION_OVERLAY && dice_.Percent(20)) return ExtraDeckMonster();
  if (place != LOCATION_MZONE) return dice_.Percent(35) ? SpellOrTrap() : Monster();
  return dice_.Percent(5) ? Monster(TYPE_NORMAL | TYPE_TOKEN) : Monster();
}

PrintedData PlainCards::Blank(CardType type) {
  PrintedData card = {.code = NewCode(), .type = type};
  if (!subject_.archetypes.empty() && dice_.Percent(kinship_)) {
    card.setcodes = {dice_.OneOf(subject_.archetypes)};
    if (dice_.Percent(15)) card.setcodes = subject_.archetypes;
  }
  return card;
}

CardType PlainCards::AnyMainDeckKind() {
  if (!subject_.kinds.empty() && FollowsTheme()) return TYPE_EFFECT | dice_.OneOf(subject_.kinds);
  CardType kind = dice_.Percent(25) ? TYPE_NORMAL : TYPE_EFFECT;
  if (dice_.Percent(20)) kind |= TYPE_TUNER;
  if (dice_.Percent(12)) kind |= TYPE_PENDULUM;
  // These kinds go only on Effect Monsters, so a Normal one skips the roll.
  if ((kind & TYPE_EFFECT) && dice_.Percent(25)) {
    kind |= dice_.OneOf(
        {TYPE_RITUAL, TYPE_RITUAL, TYPE_FLIP, TYPE_GEMINI, TYPE_UNION, TYPE_SPIRIT, TYPE_TOON});
  }
  return kind;
}

int PlainCards::AnyStatistic() {
  if (dice_.Percent(45)) return dice_.OneOf({0, 0, 500, 1000, 1500, 2000, 2400, 2500, 3000});
  return 100 * dice_.Between(0, dice_.Percent(85) ? 28 : 45);
}

}  // namespace runner
