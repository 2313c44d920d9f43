#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kStop = 19712214, kLink = 20934852, kDiver = 21057444, kSurge = 27012990,
                   kSwimmer = 28174796, kCalled = 67712104;

const Plain kMarincess = {.setcodes = {SET_MARINCESS}, .attribute = ATTRIBUTE_WATER};

static Plain MarincessLink(int rating, LinkMarker markers = LINK_MARKER_BOTTOM) {
  return {.type = TYPE_MONSTER | TYPE_EFFECT | TYPE_LINK,
          .setcodes = {SET_MARINCESS},
          .attribute = ATTRIBUTE_WATER,
          .level = rating,
          .attack = 1000,
          .markers = markers};
}

// Any attack will do, the player's own too: it is negated and the Link monster comes out of the
// Extra Deck.
TEST(Marincess, TheStopNegatesAnAttackToCallItsLink) {
  for (Player attacker_owner : {opponent, me}) {
    Board board({.turn_player = attacker_owner});
    Card stop = board.Place(me, LOCATION_SZONE, kStop);
    Card called = board.Place(me, LOCATION_EXTRA, kCalled);
    Card attacker = board.Place(attacker_owner, LOCATION_MZONE, {.attack = 1000});
    board.Attack(attacker).Respond(stop).Resolve();
    EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(Duel::GetLP(attacker_owner.Opponent()), 8000);
  }
}

// With a free Main Monster Zone the Graveyard is searched too; one card of this name per turn.
TEST(Marincess, TheStopLooksInTheGraveyardOnlyWithRoom) {
  Board board({.turn_player = opponent});
  Card stop = board.Place(me, LOCATION_SZONE, kStop);
  Card second = board.Place(me, LOCATION_SZONE, kStop);
  Group fill = board.Fill(me, LOCATION_MZONE, 3, Plain{});
  Card grave = board.Place(me, LOCATION_GRAVE, kCalled);
  Card extra = board.Place(me, LOCATION_EXTRA, kCalled);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  Card other = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  board.Attack(attacker, fill[0]).Respond(stop).Choose({grave}).Resolve();
  EXPECT_TRUE(grave.IsLocation(LOCATION_MZONE) && extra.IsLocation(LOCATION_EXTRA));
  // Now every Main Monster Zone is taken; the Extra Monster Zone is free.
  board.Place(me, LOCATION_MZONE, Plain{});
  board.Attack(other, grave).NeverOffering(second).Resolve();
}

TEST(Marincess, TheStopLeavesTheGraveyardAloneWithoutRoom) {
  Board board({.turn_player = opponent});
  Card stop = board.Place(me, LOCATION_SZONE, kStop);
  Group fill = board.Fill(me, LOCATION_MZONE, 5, Plain{});
  board.Place(me, LOCATION_GRAVE, kCalled);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  board.Attack(attacker, fill[0]).NeverOffering(stop).Resolve();
}

TEST(Marincess, TheStopFromTheGraveyardGivesAttacksByLinkRatingWithoutDamage) {
  for (int rating : {2, 4}) {
    Board board;
    Card stop = board.Place(me, LOCATION_GRAVE, kStop);
    Card link =
        board.Place(me, LOCATION_MZONE, MarincessLink(rating), {.summoned = SUMMON_TYPE_LINK});
    board.Activate(stop).Resolve();
    EXPECT_TRUE(stop.IsLocation(LOCATION_REMOVED));
    for (int attack = 0; attack < rating; ++attack) board.Attack(link).Resolve();
    EXPECT_FALSE(board.CanAttack(link));
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
  }
  Board board;
  Card stop = board.Place(me, LOCATION_GRAVE, kStop);
  board.Place(me, LOCATION_MZONE, MarincessLink(1), {.summoned = SUMMON_TYPE_LINK});
  board.Place(me, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_LINK, .level = 2});
  EXPECT_FALSE(board.CanActivate(stop));
}

TEST(Marincess, TheLinkInTheExtraZoneIsTheOnlyAttackTarget) {
  for (bool extra : {true, false}) {
    Board board({.turn_player = opponent});
    Card link = board.Place(me, extra ? LOCATION_EMZONE : LOCATION_MZONE, kLink,
                            {.summoned = SUMMON_TYPE_LINK});
    board.Place(me, LOCATION_MZONE, Plain{});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    Card::AttackTargets targets = attacker.GetAttackableTarget();
    EXPECT_EQ(targets.monsters.size(), extra ? 1u : 2u);
    EXPECT_TRUE(targets.monsters.IsContains(link));
  }
}

TEST(Marincess, TheLinkTakesWaterMaterials) {
  for (auto [attribute, offered] : {std::pair(ATTRIBUTE_WATER, true), {ATTRIBUTE_FIRE, false}}) {
    Board board;
    Card link = board.Place(me, LOCATION_EXTRA, kLink);
    board.Fill(me, LOCATION_MZONE, 3, {.attribute = attribute});
    EXPECT_EQ(board.CanSpecialSummon(link), offered);
  }
}

// Exactly one face-up WATER monster of mine and one card of theirs, face-down ones included.
TEST(Marincess, TheLinkReturnsOneOfEachSide) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink, {.summoned = SUMMON_TYPE_LINK});
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE});
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER},
              {.position = POS_FACEDOWN_DEFENSE});
  Card set =
      board.Place(opponent, LOCATION_SZONE, Plain{.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{});
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Activate(link, 0).Choose({link, set}).Respond(watcher).Resolve();
  EXPECT_TRUE(link.IsLocation(LOCATION_EXTRA) && set.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(opponent), 8100);

  // Once per turn by name: a second copy, with all it needs, waits.
  Board twice;
  Card first = twice.Place(me, LOCATION_MZONE, kLink, {.summoned = SUMMON_TYPE_LINK});
  Card second = twice.Place(me, LOCATION_MZONE, kLink, {.summoned = SUMMON_TYPE_LINK});
  Card water = twice.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER});
  Group cards = twice.Fill(opponent, LOCATION_MZONE, 2);
  twice.Activate(first, 0).Choose({water, cards.GetFirst()}).Resolve();
  EXPECT_TRUE(water.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(twice.CanActivate(second, 0));
}

// In the opponent's turn it answers a Spell/Trap effect activated on the field, its own player's
// too, by summoning an equipped Marincess monster; never in its own turn.
TEST(Marincess, TheLinkNegatesASpellTrapByCallingItsEquippedMonster) {
  for (Player activator : {opponent, me}) {
    Board board({.turn_player = opponent});
    Card link = board.Place(me, LOCATION_MZONE, kLink, {.summoned = SUMMON_TYPE_LINK});
    Card equipped = board.Equip(board.Place(me, LOCATION_SZONE, kMarincess), link);
    board.Equip(board.Place(me, LOCATION_SZONE, kMarincess), link);
    Card trap = board.PlaceQuick(activator, TYPE_TRAP, action::Recover(500));
    board.Do(opponent, [](const Call&) {}).Respond(trap).Respond(link).Choose({equipped}).Resolve();
    EXPECT_TRUE(equipped.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(Duel::GetLP(activator), 8000);
    Card again = board.PlaceQuick(activator, TYPE_TRAP, action::Recover(500));
    board.Do(opponent, [](const Call&) {}).Respond(again).NeverOffering(link).Resolve();
  }
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink, {.summoned = SUMMON_TYPE_LINK});
  board.Equip(board.Place(me, LOCATION_SZONE, kMarincess), link);
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(500));
  board.Do(me, [](const Call&) {}).Respond(trap).NeverOffering(link).Resolve();

  // A Trap effect used from the Graveyard is off the field.
  Board grave({.turn_player = opponent});
  Card guard = grave.Place(me, LOCATION_MZONE, kLink, {.summoned = SUMMON_TYPE_LINK});
  grave.Equip(grave.Place(me, LOCATION_SZONE, kMarincess), guard);
  Card used = grave.Place(opponent, LOCATION_GRAVE, {.type = TYPE_TRAP});
  Quick(used, LOCATION_GRAVE).Does(action::Recover(500)).Register();
  grave.Do(opponent, [](const Call&) {}).Respond(used).NeverOffering(guard).Resolve();
}

TEST(Marincess, TheDiverSummonsItselfByBanishingAMarincessFromTheGraveyard) {
  Board board;
  Card diver = board.Place(me, LOCATION_HAND, kDiver);
  board.Place(me, LOCATION_MZONE, kMarincess);
  EXPECT_FALSE(board.CanActivate(diver)) << "not from the field";
  Card banished = board.Place(me, LOCATION_GRAVE, kMarincess);
  board.Activate(diver, 0).Resolve();
  EXPECT_TRUE(diver.IsLocation(LOCATION_MZONE) && banished.IsLocation(LOCATION_REMOVED));
  board.Place(me, LOCATION_GRAVE, kMarincess);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kDiver), 0))
      << "once per turn by name";
}

// As material for a WATER Link monster it mills one card per face-up Marincess monster, and burns
// 200 for each Marincess card milled that reached the Graveyard.
TEST(Marincess, TheDiverMillsAndBurnsAsWaterLinkMaterial) {
  for (auto [attribute, redirected] :
       {std::pair(ATTRIBUTE_WATER, false), {ATTRIBUTE_WATER, true}, {ATTRIBUTE_FIRE, false}}) {
    Board board;
    Card diver = board.Place(me, LOCATION_MZONE, kDiver);
    Card partner = board.Place(me, LOCATION_MZONE, kMarincess);
    Card link = board.Place(me, LOCATION_EXTRA,
                            {.type = TYPE_MONSTER | TYPE_LINK,
                             .attribute = attribute,
                             .level = 2,
                             .markers = LINK_MARKER_BOTTOM | LINK_MARKER_TOP});
    Link::AddProcedure(link, {.min = 2, .max = 2});
    board.Fill(me, LOCATION_MZONE, 3, kMarincess);
    board.Place(me, LOCATION_DECK, Plain{});
    board.Place(me, LOCATION_DECK, kMarincess);
    Card milled = board.Place(me, LOCATION_DECK, kMarincess);
    if (redirected) board.Affect(milled, EFFECT_TO_GRAVE_REDIRECT, LOCATION_REMOVED);
    Play play = board.SpecialSummon(link).Choose({diver, partner});
    if (attribute == ATTRIBUTE_WATER) {
      play.Trigger(diver).Resolve();
      EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), redirected ? 2 + 2 : 2 + 3);
      EXPECT_EQ(Duel::GetLP(opponent), redirected ? 7800 : 7600);
    } else {
      play.NeverOffering(diver).Resolve();
    }
  }
}

// The Link monster is read as the summon left it: once the trigger is on its way, the Link monster
// banished by a cost, banished and put back, taken, or made FIRE changes nothing of the mill.
TEST(Marincess, TheDiverMillsWhateverBecomesOfTheLinkAfterItsSummon) {
  enum { kBanishedByACost, kPutBack, kTaken, kMadeFire };
  for (int way : {kBanishedByACost, kPutBack, kTaken, kMadeFire}) {
    SCOPED_TRACE(way);
    Board board;
    Card diver = board.Place(me, LOCATION_MZONE, kDiver);
    Card partner = board.Place(me, LOCATION_MZONE, kMarincess);
    Card link = board.Place(me, LOCATION_EXTRA,
                            {.type = TYPE_MONSTER | TYPE_LINK,
                             .attribute = ATTRIBUTE_WATER,
                             .level = 2,
                             .markers = LINK_MARKER_BOTTOM | LINK_MARKER_TOP});
    Link::AddProcedure(link, {.min = 2, .max = 2});
    if (way == kBanishedByACost) board.BanishesItselfOn(link, EVENT_SPSUMMON_SUCCESS, true);
    board.Fill(me, LOCATION_MZONE, 3, kMarincess);
    board.Place(me, LOCATION_DECK, Plain{});
    board.Place(me, LOCATION_DECK, kMarincess);
    board.Place(me, LOCATION_DECK, kMarincess);
    Play play = board.SpecialSummon(link).Choose({diver, partner}).Trigger(diver);
    Play& answered = way == kBanishedByACost ? play : play.Meanwhile([link, way] {
      if (way == kPutBack) Undergo(link, Disturbance::kPutBack);
      if (way == kTaken) Undergo(link, Disturbance::kTaken);
      if (way == kMadeFire) {
        SingleEffect(link, EFFECT_CHANGE_ATTRIBUTE).SetValue(ATTRIBUTE_FIRE).RegisterOn(link);
      }
    });
    answered.Resolve();
    EXPECT_EQ(link.IsLocation(LOCATION_REMOVED), way == kBanishedByACost);
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), 2 + 3);
    EXPECT_EQ(Duel::GetLP(opponent), 7600);
  }
}

// Two copies used for one Link Summon: only one mills.
TEST(Marincess, TheDiverMillsOncePerTurnByName) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, kDiver);
  Card second = board.Place(me, LOCATION_MZONE, kDiver);
  Card link = board.Place(me, LOCATION_EXTRA,
                          {.type = TYPE_MONSTER | TYPE_LINK,
                           .attribute = ATTRIBUTE_WATER,
                           .level = 2,
                           .markers = LINK_MARKER_BOTTOM | LINK_MARKER_TOP});
  Link::AddProcedure(link, {.min = 2, .max = 2});
  board.Fill(me, LOCATION_MZONE, 2, kMarincess);
  board.SpecialSummon(link)
      .Choose({first, second})
      .Trigger(first)
      .NoLongerOffering(second)
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), 2 + 2);
}

// A Link 3 and a Link 2 banished give 1500 ATK; they come back in the next Standby Phase of their
// player's.
TEST(Marincess, TheSurgeBanishesLinksForAttackUntilTheNextStandbyPhase) {
  Board board;
  Card surge = board.Place(me, LOCATION_SZONE, kSurge);
  Card three = board.Place(me, LOCATION_MZONE, MarincessLink(3), {.summoned = SUMMON_TYPE_LINK});
  Card two = board.Place(me, LOCATION_MZONE, MarincessLink(2), {.summoned = SUMMON_TYPE_LINK});
  Card raised = board.Place(me, LOCATION_MZONE, {.attack = 1000});
  board.Activate(surge).Choose({three, two}).Choose({raised}).Resolve();
  EXPECT_EQ(raised.GetAttack(), 2500);
  EXPECT_TRUE(three.IsLocation(LOCATION_REMOVED) && two.IsLocation(LOCATION_REMOVED));
  board.EndTurn().Resolve();
  EXPECT_TRUE(three.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(raised.GetAttack(), 1000);
  board.EndTurn().Resolve();
  EXPECT_TRUE(three.IsLocation(LOCATION_MZONE) && two.IsLocation(LOCATION_MZONE));
}

// A banished Link that came back meanwhile and was banished again is another card and stays away;
// the other comes back.
TEST(Marincess, TheSurgeBringsBackOnlyTheLinksThatStayedBanished) {
  Board board;
  Card surge = board.Place(me, LOCATION_SZONE, kSurge);
  Card three = board.Place(me, LOCATION_MZONE, MarincessLink(3), {.summoned = SUMMON_TYPE_LINK});
  Card two = board.Place(me, LOCATION_MZONE, MarincessLink(2), {.summoned = SUMMON_TYPE_LINK});
  Card raised = board.Place(me, LOCATION_MZONE, {.attack = 1000});
  board.Activate(surge).Choose({three, two}).Choose({raised}).Resolve();
  board.EndTurn().Resolve();
  board.Do(opponent, [&](const Call&) { Duel::SpecialSummon(two, opponent); }).Resolve();
  board
      .Do(opponent,
          [&](const Call&) { Duel::Remove(two, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY); })
      .Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(three.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(two.IsLocation(LOCATION_REMOVED));
}

// It may be used in the Damage Step, before damage is calculated.
TEST(Marincess, TheSurgeTurnsABattleInTheDamageStep) {
  Board board;
  Card surge = board.Place(me, LOCATION_SZONE, kSurge);
  Card two = board.Place(me, LOCATION_MZONE, MarincessLink(2), {.summoned = SUMMON_TYPE_LINK});
  Card raised = board.Place(me, LOCATION_MZONE, {.attack = 1000});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  board.Attack(raised, theirs)
      .RespondWhen([] { return Duel::IsDamageStep() && !Duel::IsDamageCalculated(); }, surge)
      .Choose({two})
      .Choose({raised})
      .Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 7900);
}

// Its gain names no player in what it declares, whoever uses it.
TEST(Marincess, TheSurgesGainDeclaresNoPlayer) {
  Board board({.turn_player = opponent});
  Card surge = board.Place(opponent, LOCATION_SZONE, kSurge);
  Card three =
      board.Place(opponent, LOCATION_MZONE, MarincessLink(3), {.summoned = SUMMON_TYPE_LINK});
  Card raised = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  board.Activate(surge)
      .Choose({three})
      .Choose({raised})
      .Inspect([&] {
        std::optional<OperationInfo> info = Duel::GetOperationInfo(1, CATEGORY_ATKCHANGE);
        ASSERT_TRUE(info.has_value());
        EXPECT_TRUE(info->cards.Equal(raised));
        EXPECT_EQ(info->player, PLAYER_0);
        EXPECT_EQ(info->param, 900);
      })
      .Resolve();
  EXPECT_EQ(raised.GetAttack(), 1900);
}

// Activated in its player's own Standby Phase, the monsters come back in the following one.
TEST(Marincess, TheSurgeInTheOwnStandbyPhaseWaitsForTheNext) {
  Board board({.turn_player = opponent});
  Card surge = board.Place(me, LOCATION_SZONE, kSurge);
  Card two = board.Place(me, LOCATION_MZONE, MarincessLink(2), {.summoned = SUMMON_TYPE_LINK});
  Card raised = board.Place(me, LOCATION_MZONE, {.attack = 1000});
  board.EndTurn()
      .RespondWhen(
          [] { return Duel::GetCurrentPhase() == PHASE_STANDBY && Duel::IsTurnPlayer(me); }, surge)
      .Choose({two})
      .Choose({raised})
      .Resolve();
  EXPECT_EQ(raised.GetAttack(), 1600);
  EXPECT_TRUE(two.IsLocation(LOCATION_REMOVED));
  board.EndTurn().Resolve();
  EXPECT_TRUE(two.IsLocation(LOCATION_REMOVED));
  board.EndTurn().Resolve();
  EXPECT_TRUE(two.IsLocation(LOCATION_MZONE));
}

TEST(Marincess, TheSurgeRaisesNothingTurnedFacedown) {
  Board board;
  Card surge = board.Place(me, LOCATION_SZONE, kSurge);
  Card three = board.Place(me, LOCATION_MZONE, MarincessLink(3), {.summoned = SUMMON_TYPE_LINK});
  Card raised = board.Place(me, LOCATION_MZONE, {.attack = 1000});
  board.Activate(surge)
      .Choose({three})
      .Choose({raised})
      .Meanwhile([raised] { Duel::ChangePosition(raised, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  Duel::ChangePosition(raised, POS_FACEUP_ATTACK);
  EXPECT_EQ(raised.GetAttack(), 1000);
}

// It never banishes every monster that it could raise.
TEST(Marincess, TheSurgeLeavesAMonsterToRaise) {
  Board board;
  Card surge = board.Place(me, LOCATION_SZONE, kSurge);
  Card a = board.Place(me, LOCATION_MZONE, MarincessLink(2), {.summoned = SUMMON_TYPE_LINK});
  Card b = board.Place(me, LOCATION_MZONE, MarincessLink(1), {.summoned = SUMMON_TYPE_LINK});
  board.Activate(surge).Choose({a}).Choose({b}).Resolve();
  EXPECT_EQ(b.GetAttack(), 1600);
  EXPECT_TRUE(a.IsLocation(LOCATION_REMOVED));
}

// The large pool: seven Marincess Link monsters, in every Main and Extra Monster Zone, and no other
// monster to raise.
TEST(Marincess, TheSurgeBanishesAllButOneOfAFullField) {
  Board board;
  Card surge = board.Place(me, LOCATION_SZONE, kSurge);
  Group links;
  for (int rating : {1, 2, 3, 1, 2}) {
    links.AddCard(
        board.Place(me, LOCATION_MZONE, MarincessLink(rating), {.summoned = SUMMON_TYPE_LINK}));
  }
  for (int sequence : {0, 1}) {
    links.AddCard(board.Place(me, LOCATION_EMZONE, MarincessLink(4),
                              {.sequence = sequence, .summoned = SUMMON_TYPE_LINK}));
  }
  Card raised = links[0];
  Group banished = links - raised;
  board.Activate(surge).Choose(banished).Choose({raised}).Resolve();
  for (Card c : banished) EXPECT_TRUE(c.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(raised.GetAttack(), 1000 + 300 * 16);
}

TEST(Marincess, TheSurgeMayBeActivatedFromTheHandBesideALinkThree) {
  for (auto [rating, offered] : {std::pair(3, true), {2, false}}) {
    Board board;
    Card surge = board.Place(me, LOCATION_HAND, kSurge);
    board.Place(me, LOCATION_MZONE, MarincessLink(rating), {.summoned = SUMMON_TYPE_LINK});
    board.Place(me, LOCATION_MZONE, MarincessLink(1), {.summoned = SUMMON_TYPE_LINK});
    EXPECT_EQ(board.CanActivate(surge), offered) << rating;
  }
}

// Beside two face-up Marincess monsters it comes out of the Graveyard into a zone that a WATER Link
// monster points to, and is banished when it leaves.
TEST(Marincess, TheSwimmerJoinsAZoneThatAWaterLinkPointsTo) {
  Board board;
  Card swimmer = board.Place(me, LOCATION_GRAVE, kSwimmer);
  Card link = board.Place(me, LOCATION_EMZONE, MarincessLink(1, LINK_MARKER_BOTTOM),
                          {.sequence = 0, .summoned = SUMMON_TYPE_LINK});
  EXPECT_FALSE(board.CanActivate(swimmer)) << "one Marincess monster";
  board.Place(me, LOCATION_MZONE, kMarincess, {.sequence = 0});
  board.Activate(swimmer).Choose({link}).Resolve();
  EXPECT_TRUE(swimmer.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(swimmer.GetSequence(), 1);
  board.Destroy(opponent, swimmer).Resolve();
  EXPECT_TRUE(swimmer.IsLocation(LOCATION_REMOVED));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kSwimmer)))
      << "once per turn by name";
}

// From the hand too, but only into a free zone that the Link monster points to.
TEST(Marincess, TheSwimmerNeedsAFreeZoneThatTheLinkPointsTo) {
  for (auto [taken, offered] : {std::pair(1, false), {2, true}}) {
    Board board;
    Card swimmer = board.Place(me, LOCATION_HAND, kSwimmer);
    board.Place(me, LOCATION_EMZONE, MarincessLink(1, LINK_MARKER_BOTTOM),
                {.sequence = 0, .summoned = SUMMON_TYPE_LINK});
    board.Place(me, LOCATION_MZONE, kMarincess, {.sequence = taken});
    EXPECT_EQ(board.CanActivate(swimmer), offered) << taken;
  }
}

// The Stop's summon is declared for no player: here the Stop is the opponent's.
TEST(Marincess, TheStopsSummonIsDeclaredForNoPlayer) {
  Board board;
  Card stop = board.Place(opponent, LOCATION_SZONE, kStop);
  board.Place(opponent, LOCATION_EXTRA, kCalled);
  Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 1000});
  board.Attack(attacker)
      .By(opponent)
      .Respond(stop)
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0,
                           LOCATION_EXTRA | LOCATION_GRAVE);
      })
      .Resolve();
}

}  // namespace

// Taken while its negation waits, the Link is still the card of its link: its player summons the
// equipped monster and the effect is negated. Banished and returned, it is a new card: nothing is
// summoned and the effect resolves.
TEST(Marincess, TheLinksNegationFollowsTheCardThatActivatedIt) {
  struct Case {
    WhileItWaits meanwhile;
    bool negated;
  };
  for (const Case& one : {Case{kTaken, true}, Case{kBanishedAndReturned, false}}) {
    SCOPED_TRACE(one.meanwhile.what);
    Board board({.turn_player = opponent});
    Card link = board.Place(me, LOCATION_MZONE, kLink, {.summoned = SUMMON_TYPE_LINK});
    Card equipped = board.Equip(board.Place(me, LOCATION_SZONE, kMarincess), link);
    Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(500));
    Play chain = board.Do(opponent, [](const Call&) {});
    Play& play = chain.Respond(trap).Respond(link).Meanwhile([&] {
      one.meanwhile.befalls(link);
      EXPECT_EQ(link.IsControler(opponent), one.meanwhile.befalls == TakeIt);
    });
    (one.negated ? play.ChooseAny() : play).Resolve();
    EXPECT_EQ(equipped.IsLocation(LOCATION_MZONE) && equipped.IsControler(me), one.negated);
    EXPECT_EQ(Duel::GetLP(opponent), one.negated ? 8000 : 8500);
  }
}
