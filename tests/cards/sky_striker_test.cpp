#include "board.h"

namespace {

constexpr Passcode kMiller = 21623008, kLasting = 24010609, kShield = 25733157, kBreaker = 25955749,
                   kFetcher = 20357457, kGuard = 22790910, kAce = 26077387, kListed = 37351133,
                   kHolder = 12421694, kNegator = 17217034, kFinisher = 23530726,
                   kRewriter = 25072579;

const Plain kAceLink = {.type = TYPE_LINK | TYPE_EFFECT,
                        .setcodes = {SET_SKY_STRIKER_ACE},
                        .attribute = ATTRIBUTE_DARK,
                        .level = 1};

const Plain kSpell = {.type = TYPE_SPELL};
const Plain kSkySpell = {.type = TYPE_SPELL, .setcodes = {SET_SKY_STRIKER}};

// A monster in a Main Monster Zone, face-down too, stops the three Spells; one in an Extra Monster
// Zone does not.
TEST(SkyStriker, TheSpellsNeedEmptyMainMonsterZones) {
  for (Passcode code : {kMiller, kShield, kBreaker}) {
    for (auto [location, lying, offered] :
         {std::tuple{LOCATION_EMZONE, Lying{}, true},
          {LOCATION_MZONE, Lying{.position = POS_FACEDOWN_DEFENSE}, false}}) {
      Board board;
      Card spell = board.Place(me, LOCATION_HAND, code);
      board.Place(me, location, Plain{}, lying);
      board.Place(opponent, LOCATION_SZONE, Plain{.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
      EXPECT_EQ(board.CanActivate(spell), offered) << code;
    }
  }
}

// Both players mill 2; Spells so sent count toward 3, and then the opponent's Extra Monster Zone
// monsters go back: an Extra Deck monster to the Extra Deck, a main-deck one to the top of its
// owner's Deck.
TEST(SkyStriker, TheMillerReturnsExtraMonsterZoneMonstersAtThreeSpells) {
  for (bool yes : {true, false}) {
    Board board({.deck = 0});
    Card spell = board.Place(me, LOCATION_HAND, kMiller);
    board.Fill(me, LOCATION_DECK, 2, kSpell);
    board.Fill(opponent, LOCATION_DECK, 2);
    board.Place(me, LOCATION_GRAVE, kSpell);
    Card link = board.Place(opponent, LOCATION_EMZONE,
                            {.type = TYPE_LINK | TYPE_EFFECT, .level = 1}, {.sequence = 0});
    Card main = board.Place(opponent, LOCATION_EMZONE, Plain{}, {.sequence = 1});
    Card kept = board.Place(opponent, LOCATION_MZONE);
    Play play = board.Activate(spell);
    (yes ? play.Yes() : play.No()).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_GRAVE), 2);
    EXPECT_EQ(link.IsLocation(LOCATION_EXTRA), yes);
    EXPECT_EQ(main.IsLocation(LOCATION_DECK), yes);
    EXPECT_TRUE(kept.IsLocation(LOCATION_MZONE));
  }
  // Fewer than 2 cards in either player's Deck: not offered.
  for (Player short_of : {me, opponent}) {
    Board board({.deck = 0});
    Card spell = board.Place(me, LOCATION_HAND, kMiller);
    board.Fill(short_of.Opponent(), LOCATION_DECK, 2);
    board.Place(short_of, LOCATION_DECK);
    EXPECT_FALSE(board.CanActivate(spell));
  }
}

// The target is unaffected by other cards' effects; it cannot be destroyed by battle only at 3
// Spells in its player's Graveyard. The opponent's monster can be the target.
TEST(SkyStriker, TheShieldProtectsAMonsterAndAtThreeSpellsFromBattle) {
  for (int spells : {2, 3}) {
    Board board;
    Card shield = board.Place(me, LOCATION_HAND, kShield);
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    board.Fill(me, LOCATION_GRAVE, spells, kSpell);  // the Spell itself is not yet there
    board.Activate(shield).Choose({theirs}).Resolve();
    board.Destroy(me, theirs).Resolve();
    EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE));
    std::vector<Effect> immunity = theirs.GetCardEffect(EFFECT_IMMUNE_EFFECT);
    ASSERT_EQ(immunity.size(), 1u);
    EXPECT_EQ(immunity[0].GetDescription(), aux::SystemString(3100));
    std::vector<Effect> guard = theirs.GetCardEffect(EFFECT_INDESTRUCTABLE_BATTLE);
    ASSERT_EQ(guard.size(), spells == 3 ? 1u : 0u) << spells;
    if (!guard.empty()) {
      EXPECT_EQ(guard[0].GetDescription(), aux::SystemString(3000));
    }
  }
}

// The breaker destroys a face-down Spell/Trap; a Spell of its own player's destroyed so counts
// toward 3, and then it may destroy a monster.
TEST(SkyStriker, TheBreakerDestroysASetCardThenAMonster) {
  Board board;
  Card breaker = board.Place(me, LOCATION_HAND, kBreaker);
  Card set = board.Place(me, LOCATION_SZONE, kSkySpell, {.position = POS_FACEDOWN});
  board.Place(opponent, LOCATION_SZONE, kSpell);  // face-up: not a target
  board.Fill(me, LOCATION_GRAVE, 2, kSpell);
  Card monster = board.Place(opponent, LOCATION_MZONE);
  board.Activate(breaker).Choose({set}).Yes().Choose({monster}).Resolve();
  EXPECT_TRUE(set.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
}

// Under the lasting Spell's lock the opponent cannot answer its player's Spell activations for the
// rest of the turn, even after it has left; a second copy cannot lock again.
TEST(SkyStriker, TheLastingSpellLocksOutAnswersToSpells) {
  Board board;
  Card lasting = board.Place(me, LOCATION_SZONE, kLasting, {.position = POS_FACEUP});
  Card copy = board.Place(me, LOCATION_SZONE, kLasting, {.position = POS_FACEUP});
  Card sent = board.Place(me, LOCATION_SZONE, kSpell);
  board.Place(me, LOCATION_SZONE, kSpell);
  board.Activate(lasting).Choose({sent}).Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(copy, 0));
  Duel::SendtoGrave(lasting, REASON_RULE);
  Card quick = board.PlaceQuick(opponent);
  Card shield = board.Place(me, LOCATION_HAND, kShield);
  Card monster = board.Place(opponent, LOCATION_MZONE);
  board.Activate(shield)
      .Choose({monster})
      .NotYet(quick)
      .RespondWhen([] { return Duel::GetCurrentChain() == 0; }, quick)
      .Resolve();
}

// Its sending is once per turn by its count, even when a negation kept the lock from being taken.
TEST(SkyStriker, TheLastingSpellSendsOncePerTurnEvenWhenNegated) {
  Board board;
  Card lasting = board.Place(me, LOCATION_SZONE, kLasting, {.position = POS_FACEUP});
  Card sent = board.Place(me, LOCATION_SZONE, kSpell);
  board.Activate(lasting, 0).Choose({sent}).Meanwhile([] { Duel::NegateEffect(1); }).Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_SZONE));
  EXPECT_FALSE(board.CanActivate(lasting, 0));
}

// It counts its player's Sky Striker Spell activations while face-up, and in the End Phase Sets up
// to that many of them, of different names, from the Graveyard; they are banished when they leave.
TEST(SkyStriker, TheLastingSpellSetsAsManyAsWereActivated) {
  Board board;
  Card lasting = board.Place(me, LOCATION_SZONE, kLasting, {.position = POS_FACEUP});
  Card monster = board.Place(opponent, LOCATION_MZONE);
  board.Activate(board.Place(me, LOCATION_HAND, kShield)).Choose({monster}).Resolve();
  board.Activate(board.Place(me, LOCATION_HAND, kShield)).Choose({monster}).Resolve();
  Card other = board.Place(me, LOCATION_GRAVE, kSkySpell);
  board.ToMainPhase2().Resolve();
  Group graves = Duel::GetMatchingGroup(
      Own(me, LOCATION_GRAVE).Where([](Card c) { return c.IsCode(kShield); }));
  board.EndTurn()
      .Trigger(lasting)
      .Choose({graves.GetFirst(), other})
      .NoLongerOffering(lasting)
      .Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_SZONE) && other.IsFacedown());
  EXPECT_EQ(Duel::GetMatchingGroupCount(Own(me, LOCATION_SZONE).Where(&Card::IsFacedown)), 2);
  board.Destroy(opponent, other).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_REMOVED));
}

// With a single free Spell & Trap Zone it Sets only one Spell that is not a Field Spell.
TEST(SkyStriker, TheLastingSpellSetsNoMoreThanTheFreeZones) {
  Board board;
  Card lasting = board.Place(me, LOCATION_SZONE, kLasting, {.position = POS_FACEUP});
  Card monster = board.Place(opponent, LOCATION_MZONE);
  board.Activate(board.Place(me, LOCATION_HAND, kShield)).Choose({monster}).Resolve();
  board.Activate(board.Place(me, LOCATION_HAND, kBreaker))
      .Choose({board.Place(opponent, LOCATION_SZONE, Plain{.type = TYPE_TRAP},
                           {.position = POS_FACEDOWN})})
      .Resolve();
  board.Fill(me, LOCATION_SZONE, 3, kSpell);
  Card breaker = Duel::GetMatchingGroup(Own(me, LOCATION_GRAVE).Where([](Card c) {
                   return c.IsCode(kBreaker);
                 })).GetFirst();
  board.EndTurn().Trigger(lasting).Choose({breaker}).Resolve();
  EXPECT_TRUE(breaker.IsLocation(LOCATION_SZONE));
}

// A full Graveyard of 40 Sky Striker Spells, most sharing a name and two kinds of Field Spell among
// them: after five counted activations it Sets four names and one Field Spell, into its four zones.
TEST(SkyStriker, TheLastingSpellSetsFiveNamesFromAFullGraveyard) {
  Board board;
  Card lasting = board.Place(me, LOCATION_SZONE, kLasting, {.position = POS_FACEUP});
  Card monster = board.Place(opponent, LOCATION_MZONE);
  for (int i = 0; i < 5; ++i) {
    board.Activate(board.Place(me, LOCATION_HAND, kShield)).Choose({monster}).Resolve();
  }
  Group names;
  for (int i = 0; i < 35; ++i) {
    CardType kind = i % 7 >= 5 ? TYPE_FIELD : TYPE_QUICKPLAY;
    Card spell = board.Place(me, LOCATION_GRAVE,
                             {.code = Passcode(990240001 + i % 7),
                              .type = TYPE_SPELL | kind,
                              .setcodes = {SET_SKY_STRIKER}});
    if (i == 0 || i == 8 || i == 16 || i == 24 || i == 33) names.AddCard(spell);
  }
  board.EndTurn().Trigger(lasting).Choose(names).Resolve();
  for (Card c : names) EXPECT_TRUE(c.IsOnField() && c.IsFacedown());
  EXPECT_TRUE(names[4].IsLocation(LOCATION_FZONE));
  EXPECT_EQ(Duel::GetLocationCount(me, LOCATION_SZONE), 0);
}

// A target turned face-down before the Spell resolves gets nothing.
TEST(SkyStriker, TheShieldGivesNothingToAFaceDownTarget) {
  Board board;
  Card shield = board.Place(me, LOCATION_HAND, kShield);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Activate(shield)
      .Choose({theirs})
      .Meanwhile([&] { Duel::ChangePosition(theirs, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_FALSE(theirs.IsHasEffect(EFFECT_IMMUNE_EFFECT));
}

// The two main-deck monsters summon themselves for a discarded Spell, once per turn by name.
TEST(SkyStriker, TheMonstersEnterFromTheHandForASpell) {
  for (Passcode code : {kFetcher, kGuard}) {
    Board board;
    Card monster = board.Place(me, LOCATION_HAND, code);
    Card copy = board.Place(me, LOCATION_HAND, code);
    board.Place(me, LOCATION_HAND, Plain{.type = TYPE_TRAP});
    EXPECT_FALSE(board.CanActivate(monster, 0)) << code;
    Card spell = board.Place(me, LOCATION_HAND, kSpell);
    board.Place(me, LOCATION_HAND, kSpell);
    board.Activate(monster, 0).Choose({spell}).Resolve();
    EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
    EXPECT_FALSE(board.CanActivate(copy, 0));
  }
}

// Summoned, the fetcher summons the listed monster from the Deck or Graveyard, and its player may
// then Special Summon from the Extra Deck only Machine monsters for the turn, a summon or not.
TEST(SkyStriker, TheFetcherCallsTheListedMonsterAndLocksTheExtraDeck) {
  Board board;
  Card fetcher = board.Place(me, LOCATION_HAND, kFetcher);
  Card listed = board.Place(me, LOCATION_GRAVE, kListed);
  board.Place(me, LOCATION_DECK, kListed);
  board.Summon(fetcher).Trigger(fetcher).Choose({listed}).Resolve();
  EXPECT_TRUE(listed.IsLocation(LOCATION_MZONE) && listed.IsControler(me));
  Card machine = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .race = RACE_MACHINE});
  Card warrior = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  Effect any = board.PlaceQuick(me).GetActivateEffect();
  EXPECT_TRUE(machine.IsCanBeSpecialSummoned(any, me, {.ignore_conditions = true}));
  EXPECT_FALSE(warrior.IsCanBeSpecialSummoned(any, me, {.ignore_conditions = true}));
  // The marker of the lock goes on the Extra Deck monsters that are not printed as Machines.
  EXPECT_TRUE(warrior.IsHasEffect(CARD_CLOCK_LIZARD));
  EXPECT_FALSE(machine.IsHasEffect(CARD_CLOCK_LIZARD));
}

// From the Graveyard it banishes itself to take the listed monster back from banishment.
TEST(SkyStriker, TheFetcherRecoversTheListedMonster) {
  Board board;
  Card fetcher = board.Place(me, LOCATION_GRAVE, kFetcher);
  Card listed = board.Place(me, LOCATION_REMOVED, kListed);
  Card second = board.Place(me, LOCATION_GRAVE, kFetcher);
  board.Place(me, LOCATION_REMOVED, kListed);
  board.Activate(fetcher).Choose({listed}).Option(0).Resolve();
  EXPECT_TRUE(listed.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(fetcher.IsLocation(LOCATION_REMOVED));
  EXPECT_FALSE(board.CanActivate(second));
}

// The guard negates an opponent's effect that targets its player's Link Monster, for 2 Spells from
// the Graveyard; one that targets another monster is not answered.
TEST(SkyStriker, TheGuardNegatesEffectsThatTargetALinkMonster) {
  for (bool link : {true, false}) {
    Board board({.turn_player = opponent});
    Card guard = board.Place(me, LOCATION_MZONE, kGuard);
    Card target =
        link ? board.Place(me, LOCATION_EMZONE, kAceLink) : board.Place(me, LOCATION_MZONE);
    Group spells = board.Fill(me, LOCATION_GRAVE, 2, kSpell);
    Card trap =
        board.PlaceQuick(opponent, TYPE_TRAP, action::DestroyTarget(Theirs(LOCATION_MZONE)));
    Play play = board.Activate(trap).Choose({target});
    if (link) {
      play.By(me).Respond(guard).Resolve();
      EXPECT_TRUE(target.IsLocation(LOCATION_MZONE));
      EXPECT_TRUE(spells.GetFirst().IsLocation(LOCATION_REMOVED));
    } else {
      play.NeverOffering(guard).Resolve();
      EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
    }
  }
}

// Destroyed, it takes a banished Sky Striker Spell back; sent by other means, it does nothing.
TEST(SkyStriker, TheGuardRecoversABanishedSpellWhenDestroyed) {
  Board board;
  Card guard = board.Place(me, LOCATION_MZONE, kGuard);
  Card spell = board.Place(me, LOCATION_REMOVED, kSkySpell);
  board.Place(me, LOCATION_REMOVED, kSpell);
  Card second = board.Place(me, LOCATION_MZONE, kGuard);
  board.Place(me, LOCATION_REMOVED, kSkySpell);
  board.Destroy(opponent, guard).Trigger(guard).Choose({spell}).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  board.Destroy(opponent, second).NeverOffering(second).Resolve();
  Board sent;
  Card other = sent.Place(me, LOCATION_MZONE, kGuard);
  sent.Place(me, LOCATION_REMOVED, kSkySpell);
  sent.SendToGrave(opponent, other).NeverOffering(other).Resolve();
  // Destroyed by an effect that goes on afterwards, it still takes one back.
  Board amid;
  Card third = amid.Place(me, LOCATION_MZONE, kGuard);
  Card back = amid.Place(me, LOCATION_REMOVED, kSkySpell);
  amid.DestroyAmidEffect(opponent, third, amid.Place(opponent, LOCATION_HAND))
      .Trigger(third)
      .Choose({back})
      .Resolve();
  EXPECT_TRUE(back.IsLocation(LOCATION_HAND));
}

// The Ace Tributes itself for a Sky Striker Ace monster of the Extra Deck, into an Extra Monster
// Zone; when one of its player's Ace Link Monsters falls to the opponent's effect, it comes back.
TEST(SkyStriker, TheAceCallsALinkMonsterAndReturnsWhenOneFalls) {
  Board board;
  Card ace = board.Place(me, LOCATION_MZONE, kAce);
  Card link = board.Place(me, LOCATION_EXTRA, kAceLink);
  board.Place(me, LOCATION_EXTRA, {.type = TYPE_LINK | TYPE_EFFECT, .level = 1});
  Card copy = board.Place(me, LOCATION_MZONE, kAce);
  board.Place(me, LOCATION_EXTRA, kAceLink);
  board.Activate(ace).Choose({link}).Resolve();
  EXPECT_TRUE(link.IsLocation(LOCATION_MZONE) && link.GetSequence() >= 5);
  EXPECT_TRUE(ace.IsLocation(LOCATION_GRAVE));
  board.Destroy(me, link).NeverOffering(ace).Resolve();
  // The Extra Monster Zone is free again, but the call is once per turn by name.
  EXPECT_FALSE(board.CanActivate(copy));
  Card other = board.Place(me, LOCATION_MZONE, kAceLink);
  board.Destroy(opponent, other).Trigger(ace).Resolve();
  EXPECT_TRUE(ace.IsLocation(LOCATION_MZONE));
  // Once per turn by name: a second copy in the Graveyard stays.
  Card buried = board.Place(me, LOCATION_GRAVE, kAce);
  board.Destroy(opponent, board.Place(me, LOCATION_MZONE, kAceLink))
      .NeverOffering(buried)
      .Resolve();
}

// With both Extra Monster Zones taken, the Ace cannot call, even with a Main Monster Zone free.
TEST(SkyStriker, TheAceNeedsAnExtraMonsterZone) {
  Board board;
  Card ace = board.Place(me, LOCATION_MZONE, kAce);
  board.Place(me, LOCATION_EXTRA, kAceLink);
  board.Place(me, LOCATION_EMZONE, Plain{}, {.sequence = 0});
  board.Place(opponent, LOCATION_EMZONE, Plain{}, {.sequence = 1});
  EXPECT_FALSE(board.CanActivate(ace));
}

// The holder is Link Summoned from 1 non-EARTH Ace monster, and keeps an opponent's monster from
// attacking through the opponent's next turn; each of its player's Sky Striker Spells gains 100.
TEST(SkyStriker, TheHolderLocksAnAttackerAndGainsForSpells) {
  Board board;
  Card holder = board.Place(me, LOCATION_EXTRA, kHolder);
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_SKY_STRIKER_ACE}});  // EARTH
  EXPECT_FALSE(board.CanSpecialSummon(holder));
  Card dark = board.Place(me, LOCATION_MZONE,
                          {.setcodes = {SET_SKY_STRIKER_ACE}, .attribute = ATTRIBUTE_DARK});
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.SpecialSummon(holder).Choose({dark}).Trigger(holder).Choose({theirs}).Resolve();
  EXPECT_TRUE(holder.IsLocation(LOCATION_MZONE));
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanAttack(theirs));

  // Its face-up state is not asked again: a target turned face-down before the lock resolves is
  // locked all the same, and stays locked once flipped.
  Board hidden;
  Card second = hidden.Place(me, LOCATION_EXTRA, kHolder);
  Card ace = hidden.Place(me, LOCATION_MZONE,
                          {.setcodes = {SET_SKY_STRIKER_ACE}, .attribute = ATTRIBUTE_DARK});
  Card set = hidden.Place(opponent, LOCATION_MZONE);
  hidden.SpecialSummon(second)
      .Choose({ace})
      .Trigger(second)
      .Choose({set})
      .Meanwhile([&] { Duel::ChangePosition(set, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  hidden.ChangePosition(opponent, set, POS_FACEUP_ATTACK).Resolve();
  EXPECT_TRUE(set.IsHasEffect(EFFECT_CANNOT_ATTACK));

  Board lp;
  lp.Place(me, LOCATION_EMZONE, kHolder);
  Card sky = lp.Place(me, LOCATION_HAND, kMiller);
  lp.Activate(sky).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8100);
  lp.Do(me, [](const Call&) {}).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8100);
}

// The negator cannot be Link Material; summoned, it negates a monster with 2500 or more ATK; and
// attacking with both listed monsters in the Graveyard it may destroy every opposing monster.
TEST(SkyStriker, TheNegatorNegatesAndClearsTheField) {
  Board board;
  Card negator = board.Place(me, LOCATION_GRAVE, kNegator);
  Card strong = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 2500});
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 2400});
  board.SummonByEffect(negator, {.ignore_revive_limit = true})
      .Trigger(negator)
      .Choose({strong})
      .Resolve();
  EXPECT_TRUE(strong.IsDisabled());
  EXPECT_FALSE(negator.IsCanBeLinkMaterial(Card()));
  board.Place(me, LOCATION_GRAVE, kAce);
  board.Place(me, LOCATION_GRAVE, kListed);
  board.Attack(negator, strong).Trigger(negator).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 0);
}

// The negator is Link Summoned from exactly 2 LIGHT and/or DARK monsters.
TEST(SkyStriker, TheNegatorTakesTwoLightOrDarkMaterials) {
  struct Case {
    Attribute first, second;
    bool summoned;
  } cases[] = {
      {ATTRIBUTE_LIGHT, ATTRIBUTE_LIGHT, true}, {ATTRIBUTE_DARK, ATTRIBUTE_DARK, true},
      {ATTRIBUTE_LIGHT, ATTRIBUTE_DARK, true},  {ATTRIBUTE_LIGHT, ATTRIBUTE_EARTH, false},
      {ATTRIBUTE_WIND, ATTRIBUTE_DARK, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << " " << c.second);
    Board board;
    Card negator = board.Place(me, LOCATION_EXTRA, kNegator);
    board.Place(me, LOCATION_MZONE, {.attribute = c.first});
    board.Place(me, LOCATION_MZONE, {.attribute = c.second});
    EXPECT_EQ(board.CanSpecialSummon(negator), c.summoned);
  }
}

// The negation answers a summon amid an effect and needs its target face-up at resolution; the
// destruction needs an opposing monster.
TEST(SkyStriker, TheNegatorNegatesOnlyAFaceupTargetAndClearsOnlyAnOccupiedField) {
  Board board;
  Card negator = board.Place(me, LOCATION_GRAVE, kNegator);
  Card strong = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 2500});
  Card after = board.Place(me, LOCATION_HAND);
  board.SummonAmidEffect(negator, after, {.ignore_revive_limit = true})
      .Trigger(negator)
      .Choose({strong})
      .Meanwhile([&] { Duel::ChangePosition(strong, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board.ChangePosition(opponent, strong, POS_FACEUP_ATTACK).Resolve();
  EXPECT_FALSE(strong.IsDisabled());
  Duel::SendtoGrave(strong, REASON_RULE);
  board.Place(me, LOCATION_GRAVE, kAce);
  board.Place(me, LOCATION_GRAVE, kListed);
  board.Place(me, LOCATION_MZONE);
  board.Attack(negator).NeverOffering(negator).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - negator.GetAttack());
}

// The finisher loses 3000 ATK without Spells in its player's Graveyard, and negates an opponent's
// effect at Chain Link 2 for 2 Spells, then may destroy a card; not at Chain Link 1.
TEST(SkyStriker, TheFinisherNegatesAtChainLinkTwo) {
  Board board({.turn_player = opponent});
  Card finisher = board.Place(me, LOCATION_MZONE, kFinisher);
  EXPECT_EQ(finisher.GetAttack(), 1000);
  board.Fill(me, LOCATION_GRAVE, 2, kSpell);
  EXPECT_EQ(finisher.GetAttack(), 4000);
  Card first = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(500));
  Card second = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(700));
  Card victim = board.Place(opponent, LOCATION_MZONE);
  board.Activate(first)
      .NotYet(finisher)
      .Respond(second)
      .By(me)
      .Respond(finisher)
      .Yes()
      .Choose({victim})
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8500);
  EXPECT_TRUE(victim.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(finisher.GetAttack(), 1000);
}

// The rewriter turns an opponent's monster effect from 2000 or more ATK into the destruction of an
// Ace Link Monster of its player's, chosen by the opponent.
TEST(SkyStriker, TheRewriterChangesAStrongMonstersEffect) {
  Board board({.turn_player = opponent});
  Card rewriter = board.Place(me, LOCATION_MZONE, kRewriter);
  Card other = board.Place(me, LOCATION_MZONE, kAceLink);
  Card quick = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(500));
  SingleEffect(quick, EFFECT_UPDATE_ATTACK).SetValue(1000).Register();  // 2000 ATK
  board.Activate(quick).By(me).Respond(rewriter).By(opponent).Choose({other}).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(rewriter.IsLocation(LOCATION_MZONE));
}

// In battle with an opponent's monster it may destroy one card of the opponent's and one face-up
// Ace monster of its player's; it is not offered for a direct attack.
TEST(SkyStriker, TheRewriterTradesAnAceForAnOpponentsCardInBattle) {
  Board board;
  Card rewriter = board.Place(me, LOCATION_MZONE, kRewriter);
  Card ace = board.Place(me, LOCATION_MZONE, kAce);
  Card theirs = board.Place(opponent, LOCATION_SZONE, Plain{.type = TYPE_SPELL});
  Card defender =
      board.Place(opponent, LOCATION_MZONE, {.defense = 0}, {.position = POS_FACEUP_DEFENSE});
  board.Attack(rewriter, defender).Trigger(rewriter).Choose({theirs, ace}).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(ace.IsLocation(LOCATION_GRAVE));

  Board direct;
  Card alone = direct.Place(me, LOCATION_MZONE, kRewriter);
  direct.Place(me, LOCATION_MZONE, kAce);
  direct.Place(opponent, LOCATION_SZONE, Plain{.type = TYPE_SPELL});
  direct.Attack(alone).NeverOffering(alone).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 6500);
}

// Its targets are its own choice, not its battle's: banished and returned while the link waits,
// the card still destroys the two targets it chose; a target put back is a new card and stays.
TEST(SkyStriker, TheRewritersTargetsGoWhateverBecomesOfItsBattle) {
  for (bool ace_moves : {false, true}) {
    Board board;
    Card rewriter = board.Place(me, LOCATION_MZONE, kRewriter);
    Card ace = board.Place(me, LOCATION_MZONE, kAce);
    Card theirs = board.Place(opponent, LOCATION_SZONE, Plain{.type = TYPE_SPELL});
    Card defender =
        board.Place(opponent, LOCATION_MZONE, {.defense = 0}, {.position = POS_FACEUP_DEFENSE});
    board.Attack(rewriter, defender)
        .Trigger(rewriter)
        .Choose({theirs, ace})
        .Meanwhile([&] {
          Duel::Remove(ace_moves ? ace : rewriter, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
          Duel::ReturnToField(ace_moves ? ace : rewriter);
        })
        .Resolve();
    EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE)) << ace_moves;
    EXPECT_EQ(ace.IsLocation(LOCATION_MZONE), ace_moves);
  }
}

// Its rewrite is once per turn: a second strong effect the same turn is not answered.
TEST(SkyStriker, TheRewriterRewritesOncePerTurn) {
  Board board({.turn_player = opponent});
  Card rewriter = board.Place(me, LOCATION_MZONE, kRewriter);
  Card first = board.Place(me, LOCATION_MZONE, kAceLink);
  board.Place(me, LOCATION_MZONE, kAceLink);
  Card quick = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(500));
  SingleEffect(quick, EFFECT_UPDATE_ATTACK).SetValue(1000).Register();
  Card again = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(500));
  SingleEffect(again, EFFECT_UPDATE_ATTACK).SetValue(1000).Register();
  board.Activate(quick).By(me).Respond(rewriter).By(opponent).Choose({first}).Resolve();
  board.Activate(again).NeverOffering(rewriter).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8500);
}

// The negator's negation targets.
TEST(SkyStriker, TheNegatorTargets) {
  Board board;
  Card negator = board.Place(me, LOCATION_GRAVE, kNegator);
  Card strong = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 3000});
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.SummonByEffect(negator, {.ignore_revive_limit = true})
      .Trigger(negator)
      .Choose({strong})
      .Respond(watcher)
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
}

// The finisher negates once per turn.
TEST(SkyStriker, TheFinisherNegatesOncePerTurn) {
  Board board({.turn_player = opponent});
  Card finisher = board.Place(me, LOCATION_MZONE, kFinisher);
  Group spells = board.Fill(me, LOCATION_GRAVE, 4, kSpell);
  Group quicks;
  for (int i = 0; i < 4; ++i)
    quicks.AddCard(board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100)));
  board.Activate(quicks[0])
      .NotYet(finisher)
      .Respond(quicks[1])
      .By(me)
      .Respond(finisher)
      .Choose({spells[0], spells[1]})
      .No()
      .Resolve();
  board.Activate(quicks[2]).Respond(quicks[3]).NeverOffering(finisher).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8300);
}

// The fetcher's summon trigger is once per turn by name.
TEST(SkyStriker, TheFetchersSummonTriggerIsOncePerTurnByName) {
  Board board;
  Card fetcher = board.Place(me, LOCATION_HAND, kFetcher);
  Card second = board.Place(me, LOCATION_GRAVE, kFetcher);
  board.Place(me, LOCATION_DECK, kListed);
  board.Place(me, LOCATION_DECK, kListed);
  board.Summon(fetcher).Trigger(fetcher).ChooseAny().Resolve();
  board.SummonByEffect(second).NeverOffering(second).Resolve();
}

// The Ace returns in the Damage Step, when its player's Ace Link Monster is destroyed by battle.
TEST(SkyStriker, TheAceReturnsWhenALinkMonsterFallsInBattle) {
  Board board({.turn_player = opponent});
  Card ace = board.Place(me, LOCATION_GRAVE, kAce);
  Card link = board.Place(me, LOCATION_MZONE, kAceLink);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, link).By(me).Trigger(ace).Resolve();
  EXPECT_TRUE(ace.IsLocation(LOCATION_MZONE));
}

// What the fetcher, the lasting Spell and the ace take is chosen at resolution and declared for no
// player: here they are the opponent's.
TEST(SkyStriker, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  auto expect_possible = [](Category category) {
    std::optional<OperationInfo> info = Duel::GetPossibleOperationInfo(1, category);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(std::tuple(info->count, info->player, info->places()),
              std::tuple(1, PLAYER_0, LOCATION_REMOVED | LOCATION_GRAVE));
  };
  {
    Board board({.turn_player = opponent});
    Card fetcher = board.Place(opponent, LOCATION_HAND, kFetcher);
    board.Place(opponent, LOCATION_GRAVE, kListed);
    board.Summon(fetcher)
        .Trigger(fetcher)
        .Inspect([] {
          ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0,
                             LOCATION_DECK | LOCATION_GRAVE);
        })
        .ChooseAny()
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card fetcher = board.Place(opponent, LOCATION_GRAVE, kFetcher);
    board.Place(opponent, LOCATION_REMOVED, kListed);
    board.Activate(fetcher)
        .Inspect([&] {
          expect_possible(CATEGORY_TOHAND);
          expect_possible(CATEGORY_SPECIAL_SUMMON);
        })
        .ChooseAny()
        .Option(0)
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card lasting = board.Place(opponent, LOCATION_SZONE, kLasting, {.position = POS_FACEUP});
    Card monster = board.Place(me, LOCATION_MZONE);
    board.Activate(board.Place(opponent, LOCATION_HAND, kShield)).Choose({monster}).Resolve();
    board.EndTurn()
        .Trigger(lasting)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_LEAVE_GRAVE, 1, PLAYER_0, LOCATION_GRAVE); })
        .ChooseAny()
        .Resolve();
  }
  Board board({.turn_player = opponent});
  Card ace = board.Place(opponent, LOCATION_MZONE, kAce);
  board.Place(opponent, LOCATION_EXTRA, kAceLink);
  board.Activate(ace)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_EXTRA); })
      .ChooseAny()
      .Resolve();
}

// Each enters from the hand declaring its own summon from the hand, for no player.
TEST(SkyStriker, TheHandEntryIsDeclaredFromTheHand) {
  for (Passcode code : {kFetcher, kGuard}) {
    Board board({.turn_player = opponent});
    Card monster = board.Place(opponent, LOCATION_HAND, code);
    Card spell = board.Place(opponent, LOCATION_HAND, kSpell);
    board.Activate(monster, 0)
        .Choose({spell})
        .Inspect([monster] {
          std::optional<OperationInfo> info = Duel::GetOperationInfo(1, CATEGORY_SPECIAL_SUMMON);
          ASSERT_TRUE(info.has_value());
          EXPECT_TRUE(info->cards.Equal(monster));
          EXPECT_EQ(std::tuple(info->count, info->player, info->places()),
                    std::tuple(1, PLAYER_0, LOCATION_HAND));
        })
        .Resolve();
  }
}

}  // namespace
