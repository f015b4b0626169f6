#include "core/webtools/proxy_bypass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace markloom {
namespace {

TEST(ProxyBypass, HostOfAnAddress) {
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"http://Example.COM/page", "example.com"},
      {"http://user:secret@host.example:8080/x?y#z", "host.example"},
      {"https://[::1]:8443/", "::1"},
      {"http://[fe80::1%25eth0]/", "fe80::1"},
      {"http://127.0.0.1:5000", "127.0.0.1"},
      {"host.example/path", "host.example"},
      {"http://a.example?q=http://b.example/", "a.example"},
      {"http://[::1/", ""},
      {"", ""},
  };
  for (const auto& [url, host] : rows) EXPECT_EQ(urlHost(url), host) << url;
}

TEST(ProxyBypass, LoopbackAndNoProxyHostsGoDirect) {
  struct Row {
    std::string url;
    std::string noProxy;
    bool direct;
  };
  const std::vector<Row> rows = {
      // Loopback, whatever no_proxy says.
      {"http://127.0.0.1:8000/", "", true},
      {"http://127.8.9.10/", "", true},
      {"http://localhost/", "", true},
      {"http://LOCALHOST./", "", true},
      {"http://app.localhost:3000/", "", true},
      {"http://[::1]:8080/", "", true},
      {"http://[0:0:0:0:0:0:0:1]/", "", true},
      {"http://[::ffff:127.0.0.1]/", "", true},
      {"http://128.0.0.1/", "", false},
      {"http://126.255.255.255/", "", false},
      {"http://[::2]/", "", false},
      {"http://localhost.example.com/", "", false},
      {"http://mylocalhost/", "", false},
      {"http://1270.0.0.1/", "", false},
      {"http://example.com/", "", false},
      // Names: the host and its subdomains; a leading dot changes nothing.
      {"http://example.com/", "example.com", true},
      {"http://www.Example.com/", "example.com", true},
      {"http://www.example.com/", ".example.com", true},
      {"http://example.com/", ".example.com", true},
      {"http://badexample.com/", "example.com", false},
      {"http://example.com.evil.net/", "example.com", false},
      {"http://intranet/", "other, intranet", true},
      {"http://intranet/", " other ,\tintranet ", true},
      {"http://intranet/", "other intranet", true},
      {"http://intranet/", "intranet:8080", true},
      {"http://intra/", "intranet", false},
      // "*" alone is every host; inside a name it is not a pattern.
      {"http://anything.example/", "*", true},
      {"http://anything.example/", "*.example", false},
      // Addresses: exact, or a range written with a prefix length.
      {"http://10.1.2.3/", "10.1.2.3", true},
      {"http://10.1.2.3/", "10.0.0.0/8", true},
      {"http://11.1.2.3/", "10.0.0.0/8", false},
      {"http://192.168.1.200/", "192.168.1.128/25", true},
      {"http://192.168.1.100/", "192.168.1.128/25", false},
      {"http://10.1.2.3/", "10.1.2.0/33", false},
      {"http://10.1.2.3/", "1.2.3", false},
      {"http://[fd00::5]/", "fd00::/8", true},
      {"http://[fe00::5]/", "fd00::/8", false},
      {"http://[2001:db8::1]/", "[2001:db8::1]:443", true},
      {"http://[2001:db8::1]/", "2001:db8::1", true},
      {"http://[2001:db8::2]/", "2001:db8::1", false},
      // A name never matches an address, nor an address a name.
      {"http://10.1.2.3/", "3", false},
      {"http://example.com/", "10.0.0.0/8", false},
      // Nothing to match.
      {"http://example.com/", ",, ,", false},
      {"http://example.com/", ".", false},
  };
  for (const Row& r : rows) EXPECT_EQ(bypassesProxy(r.url, r.noProxy), r.direct) << r.url << " / " << r.noProxy;
}

}  // namespace
}  // namespace markloom
