#include "board.h"

namespace {

constexpr Passcode kReviver = 10158145, kField = 25163979, kLink = 2857636;

Plain Link(LinkMarker markers, int attack = 1000) {
  return {.type = TYPE_LINK | TYPE_EFFECT, .level = 1, .attack = attack, .markers = markers};
}

Plain KnightmareLink(LinkMarker markers) {
  Plain link = Link(markers);
  link.setcodes = {SET_KNIGHTMARE};
  return link;
}

// Normal Summoned, it revives a Link monster into a zone from which it points to this card, with
// its effects negated and 0 ATK; one that can point to it from no free zone is not offered.
TEST(Knightmare, TheReviverRaisesALinkThatPointsToIt) {
  Board board;
  Card reviver = board.Place(me, LOCATION_HAND, kReviver);
  Card left = board.Place(me, LOCATION_GRAVE, Link(LINK_MARKER_LEFT, 1800));
  board.Place(me, LOCATION_GRAVE, Link(LINK_MARKER_TOP));
  board.Place(me, LOCATION_GRAVE, Plain{});
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Summon(reviver)
      .Trigger(reviver)
      .Offering({left})
      .Choose({left})
      .By(opponent)
      .Respond(watcher)
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100) << "it targets";
  ASSERT_EQ(reviver.GetSequence(), 0);
  EXPECT_TRUE(left.IsLocation(LOCATION_MZONE) && left.IsControler(me));
  EXPECT_EQ(left.GetSequence(), 1);
  EXPECT_TRUE(left.IsDisabled());
  EXPECT_EQ(left.GetAttack(), 0);
}

// While it is face-up its controller may Special Summon only Link monsters, and carries the marker
// that keeps unseen summons from the Deck away.
TEST(Knightmare, TheReviverAllowsOnlyLinkSummons) {
  Board board;
  board.Place(me, LOCATION_MZONE, kReviver);
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Plain{})));
  EXPECT_TRUE(
      Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_EXTRA, Link(LINK_MARKER_TOP))));
  EXPECT_TRUE(
      Duel::IsPlayerCanSpecialSummon(opponent, board.Place(opponent, LOCATION_HAND, Plain{})));
  EXPECT_TRUE(Duel::IsPlayerAffectedByEffect(me, CARD_EHERO_BLAZEMAN));
  EXPECT_FALSE(Duel::IsPlayerAffectedByEffect(opponent, CARD_EHERO_BLAZEMAN));
}

// Sent from my field to the Graveyard, by battle too, it may go to the opponent's field in Defense
// Position, once per turn by name; from the hand it does not.
TEST(Knightmare, TheReviverLandsOnTheOpponentsField) {
  Board board({.turn_player = opponent});
  Card reviver = board.Place(me, LOCATION_MZONE, kReviver);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, reviver).By(me).Trigger(reviver).Resolve();
  EXPECT_TRUE(reviver.IsLocation(LOCATION_MZONE) && reviver.IsControler(opponent));
  EXPECT_TRUE(reviver.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_EQ(reviver.GetSummonPlayer(), me);
  Card second = board.Place(me, LOCATION_MZONE, kReviver);
  board.Destroy(opponent, second).NeverOffering(second).Resolve();

  Board hand;
  Card held = hand.Place(me, LOCATION_HAND, kReviver);
  hand.Destroy(opponent, held).NeverOffering(held).Resolve();

  Board gone;
  Card banished = gone.Place(me, LOCATION_MZONE, kReviver);
  gone.Destroy(opponent, banished)
      .Trigger(banished)
      .Meanwhile([&] { Duel::Remove(banished, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED));
}

// Its revival of a Link monster declares its target, and its summon to the opponent's field
// declares itself, each for no player.
TEST(Knightmare, TheReviversSummonsAreDeclared) {
  Board board;
  Card reviver = board.Place(me, LOCATION_HAND, kReviver);
  Card left = board.Place(me, LOCATION_GRAVE, Link(LINK_MARKER_LEFT));
  board.Summon(reviver)
      .Trigger(reviver)
      .Choose({left})
      .Inspect([left] { ExpectDeclared(1, CATEGORY_SPECIAL_SUMMON, left, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(left.IsLocation(LOCATION_MZONE));

  Board sent;
  Card mine = sent.Place(me, LOCATION_MZONE, kReviver);
  sent.Destroy(opponent, mine)
      .Trigger(mine)
      .Inspect([mine] { ExpectDeclared(1, CATEGORY_SPECIAL_SUMMON, mine, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE) && mine.IsControler(opponent));
}

// Link Summoned with 2 materials of different names, it discards to destroy an opponent's Spell or
// Trap, and draws when it was co-linked; with materials of one name it cannot be Link Summoned.
TEST(Knightmare, TheLinkDestroysAndDrawsWhenColinked) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, kLink);
  board.Place(me, LOCATION_MZONE, Link(LINK_MARKER_LEFT | LINK_MARKER_RIGHT), {.sequence = 1});
  Card a = board.Place(me, LOCATION_MZONE, {.code = 900300}, {.sequence = 3});
  Card b = board.Place(me, LOCATION_MZONE, {.code = 900301}, {.sequence = 4});
  Card discard = board.Place(me, LOCATION_HAND, Plain{});
  Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Place(opponent, LOCATION_MZONE, Plain{});
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.SpecialSummon(link)
      .Choose({a, b})
      .InZone(2)
      .Trigger(link)
      .Choose({discard})
      .Offering({spell})
      .Choose({spell})
      .Yes()
      .Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(discard.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand);

  Board alone;
  Card lonely = alone.Place(me, LOCATION_EXTRA, kLink);
  Card c = alone.Place(me, LOCATION_MZONE, {.code = 900300});
  Card d = alone.Place(me, LOCATION_MZONE, {.code = 900301});
  alone.Place(me, LOCATION_HAND, Plain{});
  Card target = alone.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  alone.SpecialSummon(lonely).Choose({c, d}).InZone(5).Trigger(lonely).Choose({target}).Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
  Card again = alone.Place(me, LOCATION_EXTRA, kLink);
  Card e = alone.Place(me, LOCATION_MZONE, {.code = 900300});
  Card f = alone.Place(me, LOCATION_MZONE, {.code = 900301});
  alone.Place(me, LOCATION_HAND, Plain{});
  alone.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  alone.SpecialSummon(again).Choose({e, f}).NeverOffering(again).Resolve();

  Board same;
  Card twin = same.Place(me, LOCATION_EXTRA, kLink);
  same.Place(me, LOCATION_MZONE, {.code = 900300});
  same.Place(me, LOCATION_MZONE, {.code = 900300});
  EXPECT_FALSE(same.CanSpecialSummon(twin));
}

// Special Summoned otherwise it does not trigger.
TEST(Knightmare, TheLinkSummonedByAnEffectDoesNotTrigger) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, kLink);
  board.Place(me, LOCATION_HAND, Plain{});
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  board.SummonByEffect(link, {.ignore_revive_limit = true}).NeverOffering(link).Resolve();
}

// Co-linked monsters of mine survive battle, and with the Field Spell I take no battle damage
// from their battles; a monster that is not co-linked has neither.
TEST(Knightmare, ColinkedMonstersSurviveBattleAndSpareDamage) {
  Board board;
  board.Place(me, LOCATION_FZONE, kField);
  board.Place(me, LOCATION_MZONE, kLink, {.sequence = 2});
  Card partner = board.Place(me, LOCATION_MZONE, Link(LINK_MARKER_RIGHT, 500), {.sequence = 1});
  Card loner = board.Place(me, LOCATION_MZONE, Link(LINK_MARKER_TOP, 500), {.sequence = 4});
  Card wall = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Attack(partner, wall).Resolve();
  EXPECT_TRUE(partner.IsOnField());
  EXPECT_EQ(Duel::GetLP(me), 8000);
  board.Attack(loner, wall).Resolve();
  EXPECT_FALSE(loner.IsOnField());
  EXPECT_EQ(Duel::GetLP(me), 6500);
}

// Once per turn it moves a Knightmare from an Extra Monster Zone into a free Main Monster Zone, or
// swaps two in Main Monster Zones.
TEST(Knightmare, TheFieldSpellMovesOrSwapsKnightmares) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card extra = board.Place(me, LOCATION_MZONE, KnightmareLink(LINK_MARKER_TOP), {.sequence = 5});
  board.Place(me, LOCATION_MZONE, Plain{}, {.sequence = 0});
  EXPECT_TRUE(board.CanActivate(field));
  board.Activate(field).Choose({extra}).ChooseZones(Zones{1} << 3).Resolve();
  EXPECT_EQ(extra.GetSequence(), 3);
  EXPECT_FALSE(board.CanActivate(field));

  Board swap;
  Card spell = swap.Place(me, LOCATION_FZONE, kField);
  Card first = swap.Place(me, LOCATION_MZONE, KnightmareLink(LINK_MARKER_TOP), {.sequence = 0});
  Card second = swap.Place(me, LOCATION_MZONE, KnightmareLink(LINK_MARKER_TOP), {.sequence = 4});
  swap.Activate(spell).Option(aux::Stringid(kField, 2)).Choose({first}).Resolve();
  EXPECT_EQ(first.GetSequence(), 4);
  EXPECT_EQ(second.GetSequence(), 0);

  Board gone;
  Card destroyed = gone.Place(me, LOCATION_FZONE, kField);
  Card stays = gone.Place(me, LOCATION_MZONE, KnightmareLink(LINK_MARKER_TOP), {.sequence = 5});
  gone.Activate(destroyed).Meanwhile([&] { Duel::Destroy(destroyed, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(stays.GetSequence(), 5);

  Board none;
  Card idle = none.Place(me, LOCATION_FZONE, kField);
  none.Place(me, LOCATION_MZONE, Link(LINK_MARKER_TOP));
  EXPECT_FALSE(none.CanActivate(idle));
}

}  // namespace
