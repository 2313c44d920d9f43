/*
 * Tests a Link monster and the monster that fetches copies of itself, mainly at the borders of
 * their conditions. Zone numbers decide whether Link monsters are co-linked, so the tests place
 * them by sequence and move one apart to break the link. The protection and the negation depend on
 * that link, while the draw, the fetch and the search depend on what is in the hand or the Deck. A
 * second Board appears where an earlier use in the same turn could hide the real reason for a
 * refusal.
 */
#include "board.h"

namespace {

constexpr Passcode kLink = 24151924, kFetcher = 25273572;

const Plain kCyberse = {.race = RACE_CYBERSE};

// A Link monster that points left, back at the zone beside it.
const Plain kLeftLink = {.type = TYPE_EFFECT | TYPE_LINK, .level = 1, .markers = LINK_MARKER_LEFT};

TEST(GGolem, TheLinkMonsterIsMadeFromTwoEarthMonsters) {
  for (auto [second, summonable] : {std::pair(ATTRIBUTE_EARTH, true), {ATTRIBUTE_WATER, false}}) {
    Board board;
    Card link = board.Place(me, LOCATION_EXTRA, kLink);
    // Its attribute is left at the default, so the result depends only on the second monster's.
    board.Place(me, LOCATION_MZONE);
    board.Place(me, LOCATION_MZONE, {.attribute = second});
    EXPECT_EQ(board.CanSpecialSummon(link), summonable) << second;
  }
}

// The co-linked Link monsters are spared by an opposing monster effect activated in the Monster
// Zone, and by nothing else; a Link monster that is not co-linked is never spared.
TEST(GGolem, CoLinkedLinkMonstersIgnoreOpposingMonsterEffectsOnTheField) {
  enum Source { kTheirMonster, kTheirHand, kTheirTrap, kMyMonster };
  for (Source source : {kTheirMonster, kTheirHand, kTheirTrap, kMyMonster}) {
    Board board;
    // The partner in zone 2 points left to zone 1, and this card points back, so the two are
    // co-linked. The third Link monster, in zone 4, points at the empty zone 3 and stays unlinked.
    Card link = board.Place(me, LOCATION_MZONE, kLink, {.sequence = 1});
    Card partner = board.Place(me, LOCATION_MZONE, kLeftLink, {.sequence = 2});
    Card alone = board.Place(me, LOCATION_MZONE, kLeftLink, {.sequence = 4});
    // The cases below mean nothing without this link, so the test stops if it is missing.
    ASSERT_EQ(link.GetMutualLinkedGroupCount(), 1);
    // Destroys Link monsters on both sides without choosing any, so the same action can come from
    // each of the four sources.
    Action destroy_links = action::DestroyAll(Anyones(LOCATION_MZONE, &Card::IsLinkMonster));
    Card used;
    if (source == kTheirHand) {
      used = board.Place(opponent, LOCATION_HAND, {.type = TYPE_EFFECT});
      // The source is a monster effect as well, but it is activated in the hand, which the
      // protection does not cover.
      Quick(used, LOCATION_HAND).Does(destroy_links).Register();
    } else {
      Player player = source == kMyMonster ? me : opponent;
      used =
          board.PlaceQuick(player, source == kTheirTrap ? TYPE_TRAP : TYPE_MONSTER, destroy_links);
    }
    board.Activate(used).Resolve();
    bool spared = source == kTheirMonster;
    EXPECT_EQ(link.IsLocation(LOCATION_MZONE), spared) << source;
    EXPECT_EQ(partner.IsLocation(LOCATION_MZONE), spared) << source;
    // The unlinked monster falls in each case, which proves that the effect did resolve when the
    // other two survive.
    EXPECT_TRUE(alone.IsLocation(LOCATION_GRAVE)) << source;
  }
}

TEST(GGolem, OpposingMonstersMayAttackOnlyTheLinkMonster) {
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_MZONE, kLink);
  // With 0 attack this would be the easiest target, yet only the Link monster may be attacked, and
  // a direct attack is not open either.
  board.Place(me, LOCATION_MZONE, {.attack = 0});
  Card attacker = board.Place(opponent, LOCATION_MZONE);
  Card::AttackTargets targets = attacker.GetAttackableTarget();
  ASSERT_EQ(targets.monsters.size(), 1u);
  EXPECT_TRUE(targets.monsters.GetFirst().IsCode(kLink));
  EXPECT_FALSE(targets.direct);
}

TEST(GGolem, TheLinkMonsterDrawsForACyberseDiscardOncePerTurn) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink);
  Card other = board.Place(me, LOCATION_HAND);
  // The only card in the hand is not a Cyberse monster, so the discard cannot be paid.
  EXPECT_FALSE(board.CanActivate(link));
  Card cyberse = board.Place(me, LOCATION_HAND, kCyberse);
  board.Activate(link).Offering({cyberse}).Choose({cyberse}).Resolve();
  EXPECT_TRUE(cyberse.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
  // Two cards were in the hand: one was discarded and one drawn, which gives two again.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 2);
  // A new Cyberse monster makes the discard payable again, so the refusal is due to the turn
  // limit.
  board.Place(me, LOCATION_HAND, kCyberse);
  EXPECT_FALSE(board.CanActivate(link));
}

// Destroyed while co-linked, it may negate every face-up card the opponent controls; destroyed on
// its own, it is not offered.
TEST(GGolem, DestroyedWhileCoLinkedTheLinkMonsterNegatesTheOpposingField) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink, {.sequence = 1});
  board.Place(me, LOCATION_MZONE, kLeftLink, {.sequence = 2});
  Card monster = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card set = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT},
                         {.position = POS_FACEDOWN_DEFENSE});
  board.Destroy(opponent, link).Trigger(link).Resolve();
  EXPECT_TRUE(monster.IsDisabled());
  EXPECT_TRUE(spell.IsDisabled());
  EXPECT_FALSE(set.IsDisabled());
  // The negation took hold of the cards that were face-up when it resolved. One turned up later is
  // not caught by it.
  board.ChangePosition(me, set, POS_FACEUP_ATTACK).Resolve();
  EXPECT_FALSE(set.IsDisabled());

  Board other;
  Card alone = other.Place(me, LOCATION_MZONE, kLink, {.sequence = 1});
  // In zone 3 this monster points at the empty zone 2, so it is not linked with the one in zone 1.
  other.Place(me, LOCATION_MZONE, kLeftLink, {.sequence = 3});
  other.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  other.Destroy(opponent, alone).NeverOffering(alone).Resolve();
}

TEST(GGolem, DeclinedTheLinkMonsterNegatesNothing) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink, {.sequence = 1});
  board.Place(me, LOCATION_MZONE, kLeftLink, {.sequence = 2});
  Card monster = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  // The effect is optional: the condition is met here, and declining leaves the opposing monster
  // untouched.
  board.Destroy(opponent, link).Decline(link).Resolve();
  EXPECT_FALSE(monster.IsDisabled());
}

// Summoned, it adds a copy of itself or summons one, and then only Cyberse monsters can be
// Special Summoned; a second copy summoned that turn fetches nothing.
TEST(GGolem, TheFetcherFetchesACopyAndLocksInCyberse) {
  for (bool summon : {false, true}) {
    Board board;
    Card fetcher = board.Place(me, LOCATION_HAND, kFetcher);
    Card copy = board.Place(me, LOCATION_DECK, kFetcher);
    board.Place(me, LOCATION_DECK, kCyberse);
    // This copy gives the summoned one something to fetch. That the summoned one is never offered
    // its effect is therefore due to the turn limit and not to an empty Deck.
    Card third = board.Place(me, LOCATION_DECK, kFetcher);
    Play play = board.Summon(fetcher).Trigger(fetcher).Choose({copy});
    (summon ? play.Option(aux::Stringid(kFetcher, 2)) : play.Option(0))
        .NeverOffering(copy)
        .Resolve();
    EXPECT_TRUE(copy.IsLocation(summon ? LOCATION_MZONE : LOCATION_HAND)) << summon;
    EXPECT_TRUE(third.IsLocation(LOCATION_DECK));
    // The lock holds in both variants, whether the copy was added or summoned. It asks for the
    // race alone, and it ends with the turn.
    EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND)));
    EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, kCyberse)));
    board.EndTurn().Resolve();
    EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND)));
  }
}

TEST(GGolem, TheFetcherLocksEvenWhenTheCopyIsGone) {
  Board board;
  Card fetcher = board.Place(me, LOCATION_HAND, kFetcher);
  Card copy = board.Place(me, LOCATION_DECK, kFetcher);
  board.Summon(fetcher)
      .Trigger(fetcher)
      .Meanwhile([&] { Duel::Remove(copy, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND)));
}

// Sent from the hand to the Graveyard it searches a G Golem card; from the field it does not.
TEST(GGolem, TheFetcherSearchesWhenSentFromTheHand) {
  Board board;
  Card discarded = board.Place(me, LOCATION_HAND, kFetcher);
  Card found = board.Place(me, LOCATION_DECK, {.setcodes = {SET_G_GOLEM}});
  // Being a Cyberse monster is not enough for the search, so this card must be missing from the
  // offer, which goes by the set code.
  board.Place(me, LOCATION_DECK, kCyberse);
  board.Do(me, [&](const Call&) { Duel::SendtoGrave(discarded, REASON_EFFECT | REASON_DISCARD); })
      .Trigger(discarded)
      .Offering({found})
      .Choose({found})
      .Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(found, opponent));

  Card second = board.Place(me, LOCATION_HAND, kFetcher);
  // Another card that could be found is in the Deck, so the second copy's silence in the same turn
  // is not for want of a target.
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_G_GOLEM}});
  board.SendToGrave(me, second).NeverOffering(second).Resolve();

  // A fresh board has no earlier use of the effect, so the refusal here comes from leaving the
  // field instead of the hand.
  Board other;
  Card destroyed = other.Place(me, LOCATION_MZONE, kFetcher);
  other.Place(me, LOCATION_DECK, {.setcodes = {SET_G_GOLEM}});
  other.Destroy(opponent, destroyed).NeverOffering(destroyed).Resolve();
}

}  // namespace
